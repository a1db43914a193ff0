import { SAMPLE_PRODUCTS } from '../../../core/demo/sampleProducts';
import type { Product } from '../model/Product';
import { findInCatalog } from './findInCatalog';

/** The sample catalogue, as it is (not scaled to a store), by SKU, barcode or name. */
export async function demoProductLookup(code: string): Promise<Product | null> {
  const samples: Product[] = SAMPLE_PRODUCTS.map((row) => ({ ...row, taxable: true }));
  return findInCatalog(samples, code);
}
