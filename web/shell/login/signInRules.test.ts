// @vitest-environment node
import i18next from 'i18next';
import { beforeAll, describe, expect, it } from 'vitest';
import { initDefaultI18n } from '../../core/i18n/initDefaultI18n';
import { AUTH_ERROR_CODES } from './authErrorPatterns';
import { digitsOnly } from './digitsOnly';
import { localizeAuthError } from './localizeAuthError';
import { loginMode } from './loginMode';
import { passwordRuleProblem } from './passwordRuleProblem';
import { signupFailureMessage } from './signupFailureMessage';
import { signupFormProblem } from './signupFormProblem';

beforeAll(async () => {
  await initDefaultI18n();
});

describe('password rules, first failure only', () => {
  it.each<[string, string, string, string | null]>([
    ['13 characters, both cases, a digit and a symbol', 'Harbor!Pass42', 'Harbor!Pass42', null],
    ['no upper-case letter', 'harbor!pass42', 'harbor!pass42', 'auth.validation.passwordNeedsCase'],
    ['no lower-case letter', 'HARBOR!PASS42', 'HARBOR!PASS42', 'auth.validation.passwordNeedsCase'],
    ['12 characters without a symbol', 'HarborPass42', 'HarborPass42', 'auth.validation.passwordNeedsSymbol'],
    ['no digit', 'Harbor!Passes', 'Harbor!Passes', 'auth.validation.passwordNeedsNumber'],
    ['11 characters with every class', 'Harbor!Pa42', 'Harbor!Pa42', 'auth.validation.passwordTooShort'],
    ['short and simple: the length rule first', 'abc', 'xyz', 'auth.validation.passwordTooShort'],
    ['every rule met but the confirmation differs', 'Harbor!Pass42', 'Harbor!Pass43', 'auth.validation.passwordsDontMatch'],
    ['a blank counts as a symbol', 'Harbor Pass42', 'Harbor Pass42', null],
    ['accented letters are symbols, not letters', 'ÉÉÉÉÉÉÉÉÉÉÉ1a', 'ÉÉÉÉÉÉÉÉÉÉÉ1a', 'auth.validation.passwordNeedsCase'],
  ])('%s', (_title, password, confirmation, problem) => {
    expect(passwordRuleProblem(password, confirmation)).toBe(problem);
  });
});

describe('the sign-up form', () => {
  const form = { username: 'nora.k', email: 'nora@shop.example', newPassword: 'Harbor!Pass42', confirmPassword: 'Harbor!Pass42' };
  it.each<[string, Partial<typeof form>, string | null]>([
    ['letters with a dot', {}, null],
    ['a hyphen and an underscore', { username: 'nora-k_2' }, null],
    ['blanks around the name', { username: '  nora.k  ' }, null],
    ['an empty name', { username: '   ' }, 'auth.validation.signupUsernameRequired'],
    ['a blank inside', { username: 'nora k' }, 'auth.validation.signupUsernameInvalid'],
    ['an e-mail address', { username: 'nora@shop.example' }, 'auth.validation.signupUsernameInvalid'],
    ['an accented letter', { username: 'noré' }, 'auth.validation.signupUsernameInvalid'],
    ['markup', { username: '<script>' }, 'auth.validation.signupUsernameInvalid'],
    ['an e-mail without a dot in its domain', { email: 'nora@shop' }, 'auth.validation.emailInvalid'],
    ['an e-mail with a blank', { email: 'no ra@shop.example' }, 'auth.validation.emailInvalid'],
    ['a weak password after a good name and e-mail', { newPassword: 'short', confirmPassword: 'short' }, 'auth.validation.passwordTooShort'],
  ])('%s', (_title, change, problem) => {
    expect(signupFormProblem({ ...form, ...change })).toBe(problem);
  });
});

describe('sign-up failures', () => {
  it.each<[string, unknown, object]>([
    ['a taken name', { code: 'UsernameExistsException', message: 'User already exists' }, { key: 'auth.errors.signupExists' }],
    ['sign-up switched off', { code: 'NotAuthorizedException', message: 'SignUp is not permitted for this user pool' }, { key: 'auth.errors.signupNotAllowed' }],
    ['a wrong code', { code: 'CodeMismatchException', message: 'Invalid verification code provided, please try again.' }, { key: 'auth.errors.invalidCode' }],
    ['an expired code', { code: 'ExpiredCodeException', message: 'Invalid code provided, please request a code again.' }, { key: 'auth.errors.expiredCode' }],
    [
      'a password too short',
      { code: 'InvalidPasswordException', message: 'Password does not conform to policy: Password not long enough' },
      { key: 'auth.validation.passwordTooShort' },
    ],
    [
      'a password without upper case',
      { code: 'InvalidPasswordException', message: 'Password does not conform to policy: Password must have uppercase characters' },
      { key: 'auth.validation.passwordNeedsCase' },
    ],
    [
      'a password without lower case',
      { code: 'InvalidPasswordException', message: 'Password did not conform with policy: Password must have lowercase characters' },
      { key: 'auth.validation.passwordNeedsCase' },
    ],
    [
      'a password without a digit',
      { code: 'InvalidPasswordException', message: 'Password does not conform to policy: Password must have numeric characters' },
      { key: 'auth.validation.passwordNeedsNumber' },
    ],
    [
      'a password without a symbol',
      { code: 'InvalidPasswordException', message: 'Password does not conform to policy: Password must have symbol characters' },
      { key: 'auth.validation.passwordNeedsSymbol' },
    ],
    [
      'a rule the page does not know: the pool’s own words',
      { code: 'InvalidPasswordException', message: 'Password does not conform to policy: Password too long' },
      { providerMessage: 'Password does not conform to policy: Password too long' },
    ],
    ['a policy refusal without words', { code: 'InvalidPasswordException' }, { key: 'auth.errors.passwordPolicy' }],
    ['anything else', { code: 'NetworkError', message: 'Network error' }, { key: 'auth.errors.signupFailed' }],
    ['no failure object', undefined, { key: 'auth.errors.signupFailed' }],
  ])('%s', (_title, failure, message) => {
    expect(signupFailureMessage(failure)).toEqual(message);
  });
});

describe('provider messages in the page’s language', () => {
  const es = i18next.getFixedT('es');
  const en = i18next.getFixedT('en');

  it.each<[string, string]>([
    ['Incorrect username or password.', 'Nombre de usuario o contraseña incorrectos.'],
    ['incorrect username or password', 'Nombre de usuario o contraseña incorrectos.'],
    ['User is not confirmed.', 'Tu cuenta aún no está confirmada.'],
    ['Your account has not been confirmed.', 'Tu cuenta aún no está confirmada.'],
    ['Authentication failed', 'No se pudo iniciar sesión.'],
    ['Failed to parse user information from token.', 'No se pudo iniciar sesión.'],
    ['Failed to set new password', 'No se pudo guardar la contraseña nueva.'],
    ['Failed to request password reset', 'No se pudo solicitar el restablecimiento de la contraseña.'],
    ['Failed to reset password', 'No se pudo restablecer la contraseña.'],
    ['No pending password challenge.', 'No hay ningún cambio de contraseña pendiente.'],
    ['Invalid verification code provided, please try again.', 'El código de verificación no es correcto. Inténtalo de nuevo.'],
    ['Invalid code provided, please request a code again.', 'El código ya no es válido. Solicita uno nuevo.'],
    ['Attempt limit exceeded, please try after some time.', 'Demasiados intentos. Espera un momento y vuelve a intentarlo.'],
    ['Rate exceeded', 'Demasiados intentos. Espera un momento y vuelve a intentarlo.'],
    ['Password does not conform to policy: Password not long enough', 'La contraseña no cumple la política de seguridad.'],
    ['Username/client id combination not found.', 'No encontramos una cuenta con ese nombre de usuario o correo electrónico.'],
    ['Network error', 'Error de red. Revisa tu conexión e inténtalo de nuevo.'],
    ['TypeError: Failed to fetch', 'Error de red. Revisa tu conexión e inténtalo de nuevo.'],
    ["Couldn't reach the server. Please check your internet connection and try again.", 'No se pudo conectar con el servidor. Revisa tu conexión a internet e inténtalo de nuevo.'],
    ['Something nobody expected', 'Algo salió mal. Inténtalo de nuevo.'],
    [
      'Invalid code provided, please request a code again. (Cognito: ExpiredCodeException)',
      'El código ya no es válido. Solicita uno nuevo. (Cognito: ExpiredCodeException)',
    ],
    ['Whatever the pool said  (Cognito: CodeMismatchException)  ', 'El código de verificación no es correcto. Inténtalo de nuevo. (Cognito: CodeMismatchException)'],
    ['Whatever (Cognito: SomethingNew)', 'Algo salió mal. Inténtalo de nuevo. (Cognito: SomethingNew)'],
    ['Half a suffix (Cognito: bad code!)', 'Algo salió mal. Inténtalo de nuevo.'],
  ])('"%s" reads "%s" in Spanish', (message, text) => {
    expect(localizeAuthError(message, es, 'es')).toBe(text);
  });

  it.each(Object.entries(AUTH_ERROR_CODES))('the code %s alone gives the text of %s', (code, key) => {
    expect(localizeAuthError(`Unrecognised words (Cognito: ${code})`, es, 'es')).toBe(`${es(`auth.errors.${key}`)} (Cognito: ${code})`);
  });

  it.each(['en', 'en-US', undefined])('in %s every message is shown as it came', (language) => {
    expect(localizeAuthError('Something nobody expected (Cognito: X)', en, language)).toBe('Something nobody expected (Cognito: X)');
  });
});

describe('the mode', () => {
  const none = { newPasswordRequired: false, signupStage: null, resetStarted: false, forgotOpen: false } as const;
  it.each<[string, Partial<Parameters<typeof loginMode>[0]>, string]>([
    ['nothing set', {}, 'signin'],
    ['forgot', { forgotOpen: true }, 'forgot'],
    ['reset wins over forgot', { forgotOpen: true, resetStarted: true }, 'reset'],
    ['the sign-up form', { signupStage: 'form', resetStarted: true }, 'signup'],
    ['the sign-up code', { signupStage: 'code' }, 'confirmSignup'],
    ['a challenge wins over everything', { newPasswordRequired: true, signupStage: 'code', resetStarted: true }, 'newPassword'],
  ])('%s', (_title, state, mode) => {
    expect(loginMode({ ...none, ...state })).toBe(mode);
  });
});

describe('code fields', () => {
  it.each<[string, string]>([
    ['123456', '123456'],
    ['12 34-56', '123456'],
    ['abc', ''],
    ['1234567890', '123456'],
    ['١٢٣', ''],
  ])('"%s" keeps "%s"', (typed, kept) => {
    expect(digitsOnly(typed)).toBe(kept);
  });
});
