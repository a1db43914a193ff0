import { pageWindow } from '../../../core/section/pageWindow';
import type { Invoice } from '../model/Invoice';
import { filterInvoices } from '../rules/filterInvoices';
import type { InvoiceFilters } from '../rules/InvoiceFilters';
import { invoiceDisplayStatus } from '../rules/invoiceDisplayStatus';
import { invoiceStatusCounts, type InvoiceStatusCounts } from '../rules/invoiceStatusCounts';

export const INVOICES_PAGE_SIZE = 10;

export interface FilteredInvoices {
  filtered: Invoice[];
  /** Follow every filter but the status tab itself. */
  counts: InvoiceStatusCounts;
}

/** The search, period, due and representative filters with the sort; the status tab is left to `shownForStatus`. */
export function filteredInvoices(invoices: readonly Invoice[], filters: InvoiceFilters, now: Date = new Date()): FilteredInvoices {
  const filtered = filterInvoices(invoices, filters, now);
  return { filtered, counts: invoiceStatusCounts(filtered, now) };
}

export function shownForStatus(filtered: readonly Invoice[], status: InvoiceFilters['status'], now: Date = new Date()): Invoice[] {
  return status === 'All' ? [...filtered] : filtered.filter((invoice) => invoiceDisplayStatus(invoice, now) === status);
}

export interface InvoicePage {
  rows: Invoice[];
  page: number;
  pages: number;
  from: number;
  to: number;
  total: number;
}

/** The page asked for, clamped to the pages there are, so narrowing a search never leaves an empty page. */
export function invoicePage(shown: readonly Invoice[], requested: number): InvoicePage {
  const { page, pageCount, start, from, to } = pageWindow(shown.length, requested, INVOICES_PAGE_SIZE);
  return { rows: shown.slice(start, start + INVOICES_PAGE_SIZE), page, pages: pageCount, from, to, total: shown.length };
}
