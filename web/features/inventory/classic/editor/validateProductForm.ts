import type { ClassicEditorForm } from './classicEditorForm';

export type EditorField = 'name' | 'price' | 'quantity' | 'category' | 'color';
export type FieldErrors = Partial<Record<EditorField, string>>;

const MAX_COLOR_LENGTH = 50;

/** The form's errors, none when it may be saved; `colorTooLong` is the translated colour message. */
export function validateProductForm(form: ClassicEditorForm, colorTooLong: string): FieldErrors {
  const errors: FieldErrors = {};
  if (!form.name.trim()) errors.name = 'Name is required';
  if (form.price === null || Number.isNaN(form.price) || form.price <= 0) errors.price = 'Price must be positive';
  if (form.quantity === null || Number.isNaN(form.quantity) || form.quantity < 0) errors.quantity = 'Quantity cannot be negative';
  if (!form.category.trim()) errors.category = 'Category is required';
  if (form.colorValue.length > MAX_COLOR_LENGTH) errors.color = colorTooLong;
  return errors;
}
