import type { Product } from '../model/Product';
import { EMPTY_PRODUCT_FORM, type ProductFormValues } from './ProductFormValues';

const numberText = (value: number | undefined) => (value === undefined ? '' : String(value));

/** The form of a product being edited; without a product, the form of a new one. */
export function productToForm(product?: Product): ProductFormValues {
  if (!product) return { ...EMPTY_PRODUCT_FORM };
  return {
    modelNumber: product.modelNumber ?? '',
    name: product.name,
    sku: product.sku,
    serialNumber: product.serialNumber ?? '',
    brand: product.brand ?? '',
    description: product.description ?? '',
    barcode: product.barcode ?? '',
    // A category name without its id is one the workspace no longer has.
    category: product.categoryId ? product.category : '',
    supplier: product.supplier ?? '',
    color: product.color ?? '',
    quantity: String(product.quantity),
    reorderPoint: numberText(product.reorderPoint ?? 0),
    location: product.location ?? '',
    unitPrice: numberText(product.unitPrice),
    condition: product.condition ?? 'NEW',
    cost: numberText(product.cost),
    taxable: product.taxable ?? true,
  };
}
