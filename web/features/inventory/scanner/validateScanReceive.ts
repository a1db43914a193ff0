import type { FieldErrors } from '../../../core/forms/fieldErrors';
import { isBlank } from '../../../core/forms/isBlank';
import { translate } from '../../../core/i18n/translate';
import type { ProductCondition } from '../model/productConditions';

export interface ScanReceiveValues {
  sku: string;
  condition: ProductCondition;
  price: string;
  quantity: string;
}

export const EMPTY_SCAN_RECEIVE: Readonly<ScanReceiveValues> = Object.freeze({ sku: '', condition: 'NEW', price: '', quantity: '1' });

const message = (key: string) => translate('inventory', `scanner.errors.${key}`);

export function validateScanReceive(values: ScanReceiveValues): FieldErrors {
  const errors: FieldErrors = {};
  if (isBlank(values.sku)) errors.sku = message('sku');
  if (isBlank(values.price)) errors.price = message('price');
  else if (Number(values.price) < 0) errors.price = message('priceNegative');
  const quantity = Number(values.quantity);
  if (isBlank(values.quantity) || quantity < 1) errors.quantity = message('min');
  else if (!Number.isInteger(quantity)) errors.quantity = message('whole');
  return errors;
}
