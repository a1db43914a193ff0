import type { FieldErrors } from '../../../core/forms/fieldErrors';
import { translate } from '../../../core/i18n/translate';
import type { RefundMethod, ReturnResolution } from '../model/ReturnRecord';

export interface ReturnWizardChecks {
  hasLine: boolean;
  quantity: number;
  eligible: number;
  resolution: ReturnResolution;
  refundMethod: RefundMethod | '';
  replacement: { name: string; quantity: number } | null;
  replacementQty: number;
}

const text = (key: string, values?: Record<string, unknown>) => translate('returns', `wizard.errors.${key}`, values);
const wholeAtLeastOne = (value: number) => Number.isInteger(value) && value >= 1;

/** In the order the form shows them; without a line nothing else is checked. */
export function validateReturnWizard(checks: ReturnWizardChecks): FieldErrors {
  if (!checks.hasLine) return { productId: text('chooseProduct') };
  const errors: FieldErrors = {};
  if (!wholeAtLeastOne(checks.quantity)) errors.quantity = text('wholeUnit');
  else if (checks.quantity > checks.eligible) errors.quantity = text('eligible', { count: checks.eligible });
  if (checks.resolution === 'Exchange') {
    if (!checks.replacement) errors.replacementId = text('chooseReplacement');
    if (!wholeAtLeastOne(checks.replacementQty)) errors.replacementQty = text('wholeReplacement');
    else if (checks.replacement && checks.replacementQty > checks.replacement.quantity)
      errors.replacementQty = text('replacementStock', { quantity: checks.replacement.quantity, name: checks.replacement.name });
  }
  if (checks.resolution === 'Refund' && !checks.refundMethod) errors.refundMethod = text('chooseRefundMethod');
  return errors;
}
