import type { ProductCondition } from '../model/productConditions';

/** The add/edit drawer's form: texts as typed, but for the condition and the tax flag. */
export interface ProductFormValues {
  modelNumber: string;
  name: string;
  sku: string;
  /** The manufacturer's serial of the model. */
  serialNumber: string;
  brand: string;
  description: string;
  barcode: string;
  category: string;
  supplier: string;
  color: string;
  quantity: string;
  reorderPoint: string;
  /** Shelf or bin. */
  location: string;
  unitPrice: string;
  condition: ProductCondition;
  cost: string;
  taxable: boolean;
}

export type ProductFormField = keyof ProductFormValues;

export const EMPTY_PRODUCT_FORM: Readonly<ProductFormValues> = Object.freeze({
  modelNumber: '',
  name: '',
  sku: '',
  serialNumber: '',
  brand: '',
  description: '',
  barcode: '',
  category: '',
  supplier: '',
  color: '',
  quantity: '0',
  reorderPoint: '0',
  location: '',
  unitPrice: '',
  condition: 'NEW',
  cost: '',
  taxable: true,
});
