import { CLASSIC_INVOICE_STATUSES, type ClassicInvoiceStatus, type InvoiceRecord } from '../model/InvoiceRecord';

/** Why an invoice holding payments has no "Delete": the service refuses it in the same words. */
export const PAYMENTS_KEEP_INVOICE = 'Invoices with payments can’t be deleted. Use a return instead.';

/** The statuses that would drop or hide recorded money. */
const LOSES_PAYMENTS: ReadonlySet<ClassicInvoiceStatus> = new Set(['draft', 'cancelled']);

export const holdsPayments = (invoice: Pick<InvoiceRecord, 'amount_paid'>) => (invoice.amount_paid ?? 0) > 0;

/** The statuses the status dialog offers: an invoice with payments keeps them, so it is never drafted or cancelled. */
export function classicStatusOptions(invoice: Pick<InvoiceRecord, 'status' | 'amount_paid'>): ClassicInvoiceStatus[] {
  return CLASSIC_INVOICE_STATUSES.filter((status) => status === invoice.status || !holdsPayments(invoice) || !LOSES_PAYMENTS.has(status));
}
