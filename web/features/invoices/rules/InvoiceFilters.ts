import type { InvoiceStatus } from '../model/InvoiceStatus';

export interface InvoiceFilters {
  query: string;
  status: 'All' | InvoiceStatus;
  period: 'all' | 'month' | '30d' | 'quarter' | 'year';
  due: 'all' | 'next7';
  /** "all", "none" (unassigned) or a representative id. */
  representativeId: string;
  sort: 'newest' | 'oldest' | 'due' | 'amount' | 'balance';
}

export const DEFAULT_INVOICE_FILTERS: InvoiceFilters = {
  query: '',
  status: 'All',
  period: 'all',
  due: 'all',
  representativeId: 'all',
  sort: 'newest',
};
