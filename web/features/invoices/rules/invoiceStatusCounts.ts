import type { Invoice } from '../model/Invoice';
import { INVOICE_STATUSES, type InvoiceStatus } from '../model/InvoiceStatus';
import { invoiceDisplayStatus } from './invoiceDisplayStatus';

export type InvoiceStatusCounts = Record<'All' | InvoiceStatus, number>;

export function invoiceStatusCounts(invoices: readonly Invoice[], now: Date = new Date()): InvoiceStatusCounts {
  const counts = Object.fromEntries(['All', ...INVOICE_STATUSES].map((status) => [status, 0])) as InvoiceStatusCounts;
  counts.All = invoices.length;
  for (const invoice of invoices) counts[invoiceDisplayStatus(invoice, now)] += 1;
  return counts;
}
