import type { FieldErrors } from '../../../core/forms/fieldErrors';
import { isBlank } from '../../../core/forms/isBlank';
import { translate } from '../../../core/i18n/translate';
import { RECEIVE_NOTE_MAX } from './scanRules';

export interface ReceiveUnitsValues {
  quantity: string;
  note: string;
}

const message = (key: string, options?: Record<string, unknown>) => translate('inventory', `receive.errors.${key}`, options);

export function validateReceiveUnits(values: ReceiveUnitsValues): FieldErrors {
  const errors: FieldErrors = {};
  const quantity = Number(values.quantity);
  if (isBlank(values.quantity) || quantity < 1) errors.quantity = message('min');
  else if (!Number.isInteger(quantity)) errors.quantity = message('whole');
  if (values.note.trim().length > RECEIVE_NOTE_MAX) errors.note = message('noteMax', { max: RECEIVE_NOTE_MAX });
  return errors;
}
