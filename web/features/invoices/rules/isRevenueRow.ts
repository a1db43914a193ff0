import type { LegacyInvoiceRow } from './LegacyInvoiceRow';

/** Issued and not cancelled: what counts as a sale. */
export function isRevenueRow(row: LegacyInvoiceRow): boolean {
  return row.financialStatus === 'Sent' || row.financialStatus === 'Overdue' || row.financialStatus === 'Paid';
}
