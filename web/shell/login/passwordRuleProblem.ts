/** The first password rule that fails, as its text key, or null when the password may be sent. */
export function passwordRuleProblem(newPassword: string, confirmPassword: string): string | null {
  if (newPassword.length < 12) return 'auth.validation.passwordTooShort';
  if (!/[a-z]/.test(newPassword) || !/[A-Z]/.test(newPassword)) return 'auth.validation.passwordNeedsCase';
  if (!/[0-9]/.test(newPassword)) return 'auth.validation.passwordNeedsNumber';
  if (!/[^A-Za-z0-9]/.test(newPassword)) return 'auth.validation.passwordNeedsSymbol';
  if (confirmPassword !== newPassword) return 'auth.validation.passwordsDontMatch';
  return null;
}
