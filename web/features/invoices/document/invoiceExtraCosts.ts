import { roundCents } from '../../../core/money/roundCents';
import type { Invoice } from '../model/Invoice';

/** The stored extra costs; demo invoices keep none, so what the total holds beyond subtotal and tax. */
export function invoiceExtraCosts(invoice: Pick<Invoice, 'extraCosts' | 'total' | 'subtotal' | 'tax'>): number {
  if (invoice.extraCosts !== undefined) return invoice.extraCosts;
  return Math.max(0, roundCents(invoice.total - invoice.subtotal - invoice.tax));
}
