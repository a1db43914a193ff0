import type { Invoice } from '../../invoices/index';
import { isReturnableInvoice } from '../rules/isReturnableInvoice';

export const RETURN_PICKER_LIMIT = 8;

const searchText = (invoice: Invoice) =>
  [invoice.number, invoice.customerName, ...invoice.lines.flatMap((line) => [line.productName, line.productId, ...line.serialUnits])].join(' ').toLowerCase();

/** Returnable invoices matching the search, newest invoice date first; the caller shows the first few. */
export function returnInvoiceCandidates(invoices: readonly Invoice[], query: string): Invoice[] {
  const needle = query.trim().toLowerCase();
  return invoices
    .filter((invoice) => isReturnableInvoice(invoice) && (needle === '' || searchText(invoice).includes(needle)))
    .sort((a, b) => (a.invoiceDate < b.invoiceDate ? 1 : a.invoiceDate > b.invoiceDate ? -1 : 0));
}
