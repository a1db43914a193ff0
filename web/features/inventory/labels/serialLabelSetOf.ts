import type { Product } from '../model/Product';
import type { SerialLabelSet } from './SerialLabelSet';

export function serialLabelSetOf(product: Product, serialNumbers: string[], savedAt: Date = new Date()): SerialLabelSet {
  return {
    sku: product.sku,
    modelSerial: product.serialNumber?.trim() ?? '',
    serialNumbers,
    barcode: product.barcode?.trim() || product.sku,
    productName: product.name,
    savedAt: savedAt.toISOString(),
  };
}
