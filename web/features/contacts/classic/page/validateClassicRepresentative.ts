import type { ClassicContactFields } from '../api/ClassicContact';
import type { ClassicFieldErrors } from './ClassicContactPageKind';

/** Only the name is required; the e-mail is not checked. */
export function validateClassicRepresentative(fields: ClassicContactFields): ClassicFieldErrors {
  return fields.name.trim() ? {} : { name: 'Name is required' };
}
