import type { FieldErrors } from '../../../core/forms/fieldErrors';
import { translate } from '../../../core/i18n/translate';

export interface TransferValues {
  from: string;
  to: string;
  quantity: string;
}

const text = (key: string, options?: Record<string, unknown>) => translate('inventory', key, options);

/** The transfer dialog's field messages; `stockAtFrom` and `fromName` describe the source store. */
export function validateTransfer(values: TransferValues, stockAtFrom: number, fromName: string | undefined): FieldErrors {
  const errors: FieldErrors = {};
  if (!values.from) errors.from = text('transfer.errors.from');
  if (!values.to) errors.to = text('transfer.errors.to');
  else if (values.to === values.from) errors.to = text('transfer.errors.same');
  const quantity = Number(values.quantity);
  if (values.quantity.trim() === '' || quantity < 1) errors.quantity = text('transfer.errors.min');
  else if (!Number.isInteger(quantity)) errors.quantity = text('transfer.errors.whole');
  else if (quantity > stockAtFrom)
    errors.quantity = text('transfer.errors.available', { units: text('units', { count: stockAtFrom }), location: fromName ?? text('transfer.location') });
  return errors;
}
