import type { PageMessage } from './PageMessage';

// The pool names the rule it refused; each rule has the page's own text.
const POLICY_RULES: ReadonlyArray<readonly [RegExp, string]> = [
  [/not long enough/i, 'auth.validation.passwordTooShort'],
  [/must have (uppercase|lowercase) characters/i, 'auth.validation.passwordNeedsCase'],
  [/must have numeric characters/i, 'auth.validation.passwordNeedsNumber'],
  [/must have symbol characters/i, 'auth.validation.passwordNeedsSymbol'],
];

const CODE_KEYS: Readonly<Record<string, string>> = {
  UsernameExistsException: 'auth.errors.signupExists',
  NotAuthorizedException: 'auth.errors.signupNotAllowed',
  CodeMismatchException: 'auth.errors.invalidCode',
  ExpiredCodeException: 'auth.errors.expiredCode',
};

/** The message of a failed sign-up, confirmation or resend, by the failure's code. */
export function signupFailureMessage(failure: unknown): PageMessage {
  const { code, message } = (failure ?? {}) as { code?: unknown; message?: unknown };
  if (code === 'InvalidPasswordException') {
    const text = typeof message === 'string' ? message : '';
    const rule = POLICY_RULES.find(([pattern]) => pattern.test(text));
    if (rule) return { key: rule[1] };
    return text ? { providerMessage: text } : { key: 'auth.errors.passwordPolicy' };
  }
  const key = typeof code === 'string' ? CODE_KEYS[code] : undefined;
  return { key: key ?? 'auth.errors.signupFailed' };
}
