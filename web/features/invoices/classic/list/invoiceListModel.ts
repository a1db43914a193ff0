import type { ClassicInvoiceStatus } from '../model/InvoiceRecord';

export interface InvoiceListFilters {
  status: ClassicInvoiceStatus | 'all';
  startDate: string;
  endDate: string;
  search: string;
}

/** Cursors by page (entry 0 is none) and the cursor of the page after the current one. */
export interface InvoicePaging {
  pageIndex: number;
  cursors: (string | null)[];
  nextCursor: string | null;
}

export const PAGE_SIZE = 50;
export const FIRST_INVOICE_PAGE: InvoicePaging = { pageIndex: 0, cursors: [null], nextCursor: null };
export const NO_FILTERS: InvoiceListFilters = { status: 'all', startDate: '', endDate: '', search: '' };

export function invoiceListQuery(filters: InvoiceListFilters, cursor: string | null) {
  const search = filters.search.trim();
  return {
    limit: PAGE_SIZE,
    ...(filters.status !== 'all' ? { status: filters.status } : {}),
    ...(filters.startDate ? { start_date: filters.startDate } : {}),
    ...(filters.endDate ? { end_date: filters.endDate } : {}),
    ...(search ? { search } : {}),
    ...(cursor ? { last_key: cursor } : {}),
  };
}

/** A text of spaces still counts as a filter for the empty-state wording. */
export const hasActiveFilter = (filters: InvoiceListFilters) =>
  filters.search !== '' || filters.status !== 'all' || filters.startDate !== '' || filters.endDate !== '';

export function nextInvoicePage(paging: InvoicePaging): InvoicePaging {
  const cursors = [...paging.cursors];
  if (cursors[paging.pageIndex + 1] === undefined || cursors[paging.pageIndex + 1] === null) {
    cursors[paging.pageIndex + 1] = paging.nextCursor;
  }
  return { ...paging, pageIndex: paging.pageIndex + 1, cursors };
}

export const previousInvoicePage = (paging: InvoicePaging): InvoicePaging => ({
  ...paging,
  pageIndex: Math.max(0, paging.pageIndex - 1),
});

/** The answer's cursor, kept as the JSON text it is sent back as. */
export const cursorText = (lastKey: unknown): string | null =>
  lastKey === undefined || lastKey === null ? null : JSON.stringify(lastKey);
