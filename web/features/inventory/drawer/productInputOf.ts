import { isBlank } from '../../../core/forms/isBlank';
import type { ProductImageEntry } from '../api/ProductsService';
import type { RowVersion } from '../model/Product';
import { stockStatusOf } from '../model/stockStatusOf';
import type { ProductFormValues } from './ProductFormValues';
import type { ProductInput } from './ProductInput';

const optional = (text: string) => (text.trim() ? text.trim() : undefined);

export interface ProductInputContext {
  adding: boolean;
  /** The chosen location's API id; empty for none. */
  locationId: string;
  images: readonly ProductImageEntry[];
  now: Date;
  /** The version the edit started from; none when adding. */
  rowVersion?: RowVersion;
}

export function productInputOf(values: ProductFormValues, { adding, locationId, images, now, rowVersion }: ProductInputContext): ProductInput {
  const quantity = Number(values.quantity);
  const reorderPoint = Number(values.reorderPoint);
  const urls = images.map((image) => image.url);
  const input: ProductInput = {
    modelNumber: optional(values.modelNumber),
    name: values.name.trim(),
    sku: values.sku.trim().toUpperCase(),
    serialNumber: optional(values.serialNumber),
    brand: values.brand.trim(),
    description: values.description.trim(),
    supplier: values.supplier.trim(),
    color: values.color.trim(),
    barcode: optional(values.barcode),
    category: values.category,
    quantity,
    reorderPoint,
    location: values.location.trim(),
    unitPrice: Number(values.unitPrice),
    cost: isBlank(values.cost) ? undefined : Number(values.cost),
    condition: values.condition,
    taxable: values.taxable,
    status: stockStatusOf(quantity, reorderPoint),
    updatedAt: now.toISOString().slice(0, 10),
    rowVersion,
  };
  if (adding && locationId) input.locationId = locationId;
  if (urls.length > 0) {
    input.imageUrl = urls[0];
    input.imageUrls = urls;
  }
  // Absent, not undefined, so a record compares and serialises as the fields it has.
  for (const key of Object.keys(input) as Array<keyof ProductInput>) if (input[key] === undefined) delete input[key];
  return input;
}
