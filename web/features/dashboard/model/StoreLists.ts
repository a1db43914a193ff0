import type { Invoice } from '../../invoices/index';
import type { Product } from '../../inventory/index';

/** The store's whole lists as the session holds them, shared with the other sections. */
export interface StoreLists {
  products: Product[];
  invoices: Invoice[];
}
