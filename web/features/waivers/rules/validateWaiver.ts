import { isBlank } from '../../../core/forms/isBlank';
import type { NewWaiverInput } from '../model/NewWaiverInput';
import { getWaiverTemplate } from '../templates/getWaiverTemplate';
import { waiverText } from './waiverText';

/** Field name → message; the template's required fields are named "details.<key>". Empty when valid. */
export function validateWaiver(input: NewWaiverInput): Record<string, string> {
  const errors: Record<string, string> = {};
  if (isBlank(input.customerName)) errors.customerName = waiverText('validation.customerName');
  for (const field of getWaiverTemplate(input.templateId, input.language ?? 'en').fields) {
    if (!field.optional && isBlank(input.details[field.key])) errors[`details.${field.key}`] = waiverText('validation.fillIn', { label: field.label });
  }
  return errors;
}
