import type { StockStatus } from '../model/StockStatus';

/** The demo service's filter; "All" or absent lets everything through. */
export interface ProductFilter {
  query?: string;
  status?: StockStatus | 'All';
  category?: string;
  /** Bin prefix: the demo bins start with the store's letter. */
  location?: string;
  /** Bare days; both bounds include their day. */
  updatedFrom?: string;
  updatedTo?: string;
}
