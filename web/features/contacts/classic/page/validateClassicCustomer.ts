import type { ClassicCustomerFields } from '../api/ClassicCustomer';

// The e-mail is checked as typed: a leading blank fails.
const EMAIL_AS_TYPED = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

export function validateClassicCustomer(fields: ClassicCustomerFields): Partial<Record<'name' | 'email', string>> {
  const errors: Partial<Record<'name' | 'email', string>> = {};
  if (!fields.name.trim()) errors.name = 'Name is required';
  if (!fields.email.trim()) errors.email = 'Email is required';
  else if (!EMAIL_AS_TYPED.test(fields.email)) errors.email = 'Invalid email format';
  return errors;
}
