import type { FieldErrors } from '../../../core/forms/fieldErrors';
import { isBlank } from '../../../core/forms/isBlank';
import { translate } from '../../../core/i18n/translate';
import type { ProductFormValues } from './ProductFormValues';

const message = (key: string) => translate('inventory', `drawer.errors.${key}`);

/** The number of a text, NaN for one that is blank or no number. */
export const numberOf = (text: string) => (isBlank(text) ? Number.NaN : Number(text));

export const isWholeNonNegative = (text: string) => Number.isInteger(numberOf(text)) && numberOf(text) >= 0;

/** `existingSkus` are upper case, as stored. */
export function validateProductForm(values: ProductFormValues, existingSkus: readonly string[]): FieldErrors {
  const errors: FieldErrors = {};
  if (isBlank(values.name)) errors.name = message('name');
  const sku = values.sku.trim().toUpperCase();
  if (sku && existingSkus.includes(sku)) errors.sku = message('sku');
  if (isBlank(values.quantity)) errors.quantity = message('quantity');
  else if (!isWholeNonNegative(values.quantity)) errors.quantity = message('quantityWhole');
  if (isBlank(values.reorderPoint)) errors.reorderPoint = message('reorderPoint');
  else if (!isWholeNonNegative(values.reorderPoint)) errors.reorderPoint = message('reorderPointWhole');
  if (isBlank(values.unitPrice)) errors.unitPrice = message('price');
  else if (!(numberOf(values.unitPrice) >= 0)) errors.unitPrice = message('priceNegative');
  if (!isBlank(values.cost) && !(numberOf(values.cost) >= 0)) errors.cost = message('costNegative');
  return errors;
}
