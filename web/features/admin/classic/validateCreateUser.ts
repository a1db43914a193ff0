import { EMAIL_PATTERN } from '../../../core/forms/emailPattern';

export interface CreateUserCheck {
  valid: boolean;
  errors: { username?: string; email?: string };
}

/** The username is required once trimmed; the e-mail must match as typed, so a blank before it is refused. */
export function validateCreateUser(username: string, email: string): CreateUserCheck {
  const errors: CreateUserCheck['errors'] = {};
  if (username.trim() === '') errors.username = 'Username is required';
  if (!EMAIL_PATTERN.test(email)) errors.email = 'Enter a valid email address';
  return { valid: Object.keys(errors).length === 0, errors };
}
