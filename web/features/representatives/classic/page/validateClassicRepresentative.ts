import type { ClassicContactFields } from '../../../../core/classic/contacts/ClassicContact';
import type { ClassicFieldErrors } from '../../../../core/classic/contacts/ClassicContactPageKind';

/** Only the name is required; the e-mail is not checked. */
export function validateClassicRepresentative(fields: ClassicContactFields): ClassicFieldErrors {
  return fields.name.trim() ? {} : { name: 'Name is required' };
}
