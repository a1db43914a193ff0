import type { FieldErrors } from '../../../core/forms/fieldErrors';
import { translate } from '../../../core/i18n/translate';

export const countFieldName = (lineKey: string): string => `count.${lineKey}`;

/** An error per typed count that is not a whole number of 0 or more; blank texts clear a count. */
export function validateTypedCounts(typed: Readonly<Record<string, string>>): FieldErrors {
  const errors: FieldErrors = {};
  for (const [key, text] of Object.entries(typed)) {
    if (!text.trim()) continue;
    const value = Number(text);
    const problem = !Number.isFinite(value) ? 'notNumber' : value < 0 ? 'negative' : !Number.isInteger(value) ? 'whole' : null;
    if (problem) errors[countFieldName(key)] = translate('audit', `count.errors.${problem}`);
  }
  return errors;
}
