import type { ProductImageEntry } from '../api/ProductsService';
import type { CatalogMatch } from '../catalog/CatalogMatch';
import type { ProductFormField, ProductFormValues } from './ProductFormValues';

export interface CatalogFill {
  values: ProductFormValues;
  images: ProductImageEntry[];
}

/**
 * A catalogue match fills the fields the user has not touched; its category only as one of the
 * workspace's own (matched ignoring case), its picture only when there is no image yet.
 */
export function applyCatalogMatch(
  values: ProductFormValues,
  touched: ReadonlySet<ProductFormField>,
  match: CatalogMatch,
  categories: readonly string[],
  images: ProductImageEntry[],
): CatalogFill {
  const category = match.category ? categories.find((name) => name.toLowerCase() === match.category!.toLowerCase()) : undefined;
  const candidates: Partial<Record<ProductFormField, string | undefined>> = {
    modelNumber: match.modelNumber,
    name: match.name,
    brand: match.brand,
    description: match.description,
    barcode: match.barcode,
    category,
    color: match.color,
    unitPrice: match.suggestedPrice === undefined ? undefined : String(match.suggestedPrice),
  };
  const next = { ...values };
  for (const [field, value] of Object.entries(candidates) as Array<[ProductFormField, string | undefined]>) {
    if (value !== undefined && !touched.has(field)) (next as Record<ProductFormField, unknown>)[field] = value;
  }
  return { values: next, images: match.imageUrl && images.length === 0 ? [{ url: match.imageUrl }] : images };
}
