import { colorKeyFromText } from '../../../../core/reference/colorKeyFromText';
import { colorLabel } from '../../../../core/reference/colorLabel';
import { sanitizeColor } from '../../../../core/reference/sanitizeColor';
import type { Language } from '../../../../core/i18n/language';
import type { ClassicProduct } from '../api/ClassicProduct';

/** The editable fields of the older product form; empty numbers are `null`. */
export interface ClassicEditorForm {
  name: string;
  description: string;
  price: number | null;
  quantity: number | null;
  reorderPoint: number | null;
  category: string;
  modelSerial: string;
  supplier: string;
  taxable: boolean;
  salesDescription: string;
  purchaseDescription: string;
  colorValue: string;
  colorText: string;
}

export const EMPTY_EDITOR_FORM: ClassicEditorForm = {
  name: '',
  description: '',
  price: null,
  quantity: null,
  reorderPoint: 0,
  category: '',
  modelSerial: '',
  supplier: '',
  taxable: true,
  salesDescription: '',
  purchaseDescription: '',
  colorValue: '',
  colorText: '',
};

export function formFromProduct(product: ClassicProduct | null, language: Language): ClassicEditorForm {
  if (!product) return EMPTY_EDITOR_FORM;
  const colorValue = sanitizeColor(product.color) ?? '';
  return {
    name: product.name ?? '',
    description: product.description ?? '',
    price: typeof product.price === 'number' ? product.price : null,
    quantity: typeof product.quantity === 'number' ? product.quantity : null,
    reorderPoint: product.reorder_point ?? 0,
    category: product.category ?? '',
    modelSerial: product.serial_number ?? '',
    supplier: product.supplier ?? '',
    taxable: product.taxable ?? true,
    salesDescription: product.sales_description ?? '',
    purchaseDescription: product.purchase_description ?? '',
    colorValue,
    colorText: colorLabel(colorValue, language),
  };
}

/** A number field's text: empty stays empty, anything else is read as a decimal or a whole number. */
export const decimalOf = (text: string): number | null => (text === '' ? null : Number.parseFloat(text));
export const wholeNumberOf = (text: string): number | null => (text === '' ? null : Number.parseInt(text, 10));

/** A typed colour is kept as its vocabulary key when it names one, in either language; else as typed. */
export const colorValueOf = (text: string): string => colorKeyFromText(text) ?? text;
