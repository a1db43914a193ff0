import type { FieldErrors } from '../../../core/forms/fieldErrors';
import { isBlank } from '../../../core/forms/isBlank';
import { translate } from '../../../core/i18n/translate';

/** Blank, or the same as one of `names` after trimming and ignoring case. */
export function validateCategoryName(
  field: string,
  text: string,
  names: readonly string[],
  duplicateMessage: string,
): FieldErrors {
  if (isBlank(text)) return { [field]: translate('inventory', 'categories.errors.blank') };
  const wanted = text.trim().toLowerCase();
  return names.some((name) => name.toLowerCase() === wanted) ? { [field]: duplicateMessage } : {};
}
