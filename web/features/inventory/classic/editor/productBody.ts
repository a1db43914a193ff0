import type { NewClassicProduct } from '../api/ClassicProduct';
import type { ClassicEditorForm } from './classicEditorForm';

export type EditorMode = 'create' | 'edit';

/**
 * The body a save sends. Empty optional texts are left out; the colour is always sent on an edit, so
 * clearing it clears the product's colour, and only when set on a create.
 */
export function productBody(form: ClassicEditorForm, mode: EditorMode): NewClassicProduct {
  const color = form.colorValue.trim();
  const optional = {
    serial_number: form.modelSerial,
    supplier: form.supplier,
    sales_description: form.salesDescription,
    purchase_description: form.purchaseDescription,
  };
  return {
    name: form.name,
    description: form.description,
    price: form.price ?? 0,
    quantity: form.quantity ?? 0,
    reorder_point: form.reorderPoint ?? 0,
    category: form.category,
    taxable: form.taxable,
    ...Object.fromEntries(Object.entries(optional).filter(([, value]) => value !== '')),
    ...(mode === 'edit' || color ? { color } : {}),
  };
}
