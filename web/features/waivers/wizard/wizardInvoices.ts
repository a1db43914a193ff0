import type { Invoice } from '../../invoices/index';

export const WIZARD_INVOICE_LIMIT = 7;

/** The invoices a waiver may link: not cancelled, matching the search, newest invoice date first. */
export function wizardInvoices(invoices: readonly Invoice[], search: string): Invoice[] {
  const query = search.trim().toLowerCase();
  return invoices
    .filter((invoice) => invoice.status !== 'Cancelled')
    .filter((invoice) => !query || [invoice.number, invoice.customerName, ...invoice.lines.map((line) => line.productName)].join(' ').toLowerCase().includes(query))
    .sort((a, b) => (a.invoiceDate < b.invoiceDate ? 1 : a.invoiceDate > b.invoiceDate ? -1 : 0));
}
