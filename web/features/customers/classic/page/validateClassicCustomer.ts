import type { ClassicContactFields } from '../../../../core/classic/contacts/ClassicContact';
import type { ClassicFieldErrors } from '../../../../core/classic/contacts/ClassicContactPageKind';

// The e-mail is checked as typed: a leading blank fails.
const EMAIL_AS_TYPED = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

export function validateClassicCustomer(fields: ClassicContactFields): ClassicFieldErrors {
  const errors: ClassicFieldErrors = {};
  if (!fields.name.trim()) errors.name = 'Name is required';
  if (!fields.email.trim()) errors.email = 'Email is required';
  else if (!EMAIL_AS_TYPED.test(fields.email)) errors.email = 'Invalid email format';
  return errors;
}
