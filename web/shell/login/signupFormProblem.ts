import { passwordRuleProblem } from './passwordRuleProblem';

// No e-mail address and no blanks: letters, digits, dots, hyphens and underscores only.
const USERNAME = /^[a-zA-Z0-9._-]+$/;
const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** The first problem of the sign-up form as its text key, or null. */
export function signupFormProblem(form: { username: string; email: string; newPassword: string; confirmPassword: string }): string | null {
  const username = form.username.trim();
  if (!username) return 'auth.validation.signupUsernameRequired';
  if (!USERNAME.test(username)) return 'auth.validation.signupUsernameInvalid';
  if (!EMAIL.test(form.email.trim())) return 'auth.validation.emailInvalid';
  return passwordRuleProblem(form.newPassword, form.confirmPassword);
}
