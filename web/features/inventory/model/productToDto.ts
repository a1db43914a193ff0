import { centsText } from './centsText';
import type { Product } from './Product';
import type { ProductWriteBody } from './ProductWriteBody';
import { wholeCount } from './wholeCount';

const trimmedOrNull = (text: string | undefined): string | null => text?.trim() || null;

export function productToDto(product: Product, categoryId: string | null): ProductWriteBody {
  const sku = product.sku?.trim();
  const sales = [product.name, product.description].map((text) => text?.trim()).filter(Boolean);
  const price = product.unitPrice !== undefined && Number.isFinite(product.unitPrice) ? product.unitPrice : 0;
  const cost = product.cost !== undefined && Number.isFinite(product.cost) ? centsText(product.cost) : null;
  return {
    ...(sku ? { sku } : {}),
    condition: product.condition ?? 'NEW',
    price: centsText(price),
    cost,
    taxable: product.taxable ?? true,
    quantity: wholeCount(product.quantity),
    reorder_point: wholeCount(product.reorderPoint),
    category_id: categoryId,
    brand: trimmedOrNull(product.brand),
    supplier: product.supplier ?? null,
    color: product.color ?? null,
    sales_description: sales.length ? sales.join('\n') : null,
    vendor_serial_number: trimmedOrNull(product.serialNumber),
    model_number: trimmedOrNull(product.modelNumber),
    upc: trimmedOrNull(product.barcode),
    bin_location: trimmedOrNull(product.location),
  };
}
