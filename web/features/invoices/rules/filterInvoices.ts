import { parseNaiveDate } from '../../../core/dates/parseNaiveDate';
import type { Invoice } from '../model/Invoice';
import type { InvoiceFilters } from './InvoiceFilters';
import { invoicePeriodStart } from './invoicePeriodStart';
import { isDueSoon } from './isDueSoon';

const byText = (a: string, b: string) => (a < b ? -1 : a > b ? 1 : 0);

const ORDERS: Record<InvoiceFilters['sort'], (a: Invoice, b: Invoice) => number> = {
  newest: (a, b) => byText(b.invoiceDate, a.invoiceDate) || byText(b.number, a.number),
  oldest: (a, b) => byText(a.invoiceDate, b.invoiceDate) || byText(a.number, b.number),
  due: (a, b) => byText(a.dueDate, b.dueDate),
  amount: (a, b) => b.total - a.total,
  balance: (a, b) => b.balanceDue - a.balanceDue,
};

function searchText(invoice: Invoice): string {
  const lineWords = invoice.lines.flatMap((line) => [line.productName, line.productId, ...line.serialUnits]);
  return [invoice.number, invoice.customerName, invoice.customerEmail, ...lineWords].join(' ').toLowerCase();
}

function matchesRepresentative(invoice: Invoice, wanted: string): boolean {
  if (wanted === 'all') return true;
  if (wanted === 'none') return !invoice.representativeId;
  return invoice.representativeId === wanted;
}

/** The invoices the filters keep, sorted; the status tab is applied by the caller after counting. */
export function filterInvoices(invoices: readonly Invoice[], filters: InvoiceFilters, now: Date = new Date()): Invoice[] {
  const start = invoicePeriodStart(filters.period, now)?.getTime();
  const query = filters.query.trim().toLowerCase();
  const kept = invoices.filter(
    (invoice) =>
      (start === undefined || parseNaiveDate(invoice.invoiceDate).getTime() >= start) &&
      (filters.due !== 'next7' || isDueSoon(invoice, now)) &&
      matchesRepresentative(invoice, filters.representativeId) &&
      (!query || searchText(invoice).includes(query)),
  );
  return kept.sort(ORDERS[filters.sort] ?? ORDERS.newest);
}
