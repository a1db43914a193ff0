import type { InvoiceRecord } from '../model/InvoiceRecord';

const counted = (count: number, word: string) => (count === 1 ? `1 ${word}` : `${count} ${word}s`);

/** The badge's tooltip, or null when the invoice has no return or exchange. */
export function returnsBadgeText(invoice: InvoiceRecord): string | null {
  const count = invoice.return_exchange_count ?? 0;
  if (invoice.has_returns && invoice.has_exchanges) return `Return/exchange activity — ${count} records`;
  if (invoice.has_returns) return counted(count, 'return');
  if (invoice.has_exchanges) return counted(count, 'exchange');
  return null;
}
