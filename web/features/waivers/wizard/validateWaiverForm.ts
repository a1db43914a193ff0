import { EMAIL_PATTERN } from '../../../core/forms/emailPattern';
import type { NewWaiverInput } from '../model/NewWaiverInput';
import { validateWaiver } from '../rules/validateWaiver';
import { waiverText } from '../rules/waiverText';

export function validateWaiverForm(input: NewWaiverInput): Record<string, string> {
  const errors = validateWaiver(input);
  const email = input.customerEmail.trim();
  if (email && !EMAIL_PATTERN.test(email)) errors.customerEmail = waiverText('validation.email');
  return errors;
}
