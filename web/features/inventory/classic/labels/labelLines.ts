import type { ClassicProduct } from '../api/ClassicProduct';

/** The three small lines of a label: SKU, model serial and the unit's place among the store serials. */
export function labelMetaLines(product: ClassicProduct, index: number): [string, string, string] {
  return [
    `SKU: ${product.sku || 'N/A'}`,
    `Model: ${product.serial_number || 'N/A'}`,
    `Unit ${index + 1} of ${product.store_serial_numbers.length}`,
  ];
}
