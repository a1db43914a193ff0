import type { Product } from '../model/Product';

export interface ProductSheetInput {
  product: Product;
  store: { name: string; location: string };
  /** Units of the product in transit. */
  inTransit?: number;
  unitSerials?: string[];
}
