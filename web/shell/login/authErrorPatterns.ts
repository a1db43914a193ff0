/** Provider messages to text keys under `auth.errors.`, in order: the first match wins. */
export const AUTH_ERROR_PATTERNS: ReadonlyArray<readonly [RegExp, string]> = [
  [/^Incorrect username or password\.?$/i, 'incorrectCredentials'],
  [/^(Your account has not been confirmed|User is not confirmed)\.?$/i, 'notConfirmed'],
  [/^Authentication failed\.?$/i, 'signInFailed'],
  [/^Failed to parse user information/i, 'signInFailed'],
  [/^Failed to set new password\.?$/i, 'newPasswordFailed'],
  [/^Failed to request password reset\.?$/i, 'resetRequestFailed'],
  [/^Failed to reset password\.?$/i, 'resetFailed'],
  [/^No pending password challenge/i, 'noChallenge'],
  [/^Invalid verification code/i, 'invalidCode'],
  [/^Invalid code provided/i, 'expiredCode'],
  [/attempt limit exceeded|attempts exceeded|too many|rate exceeded/i, 'tooManyAttempts'],
  [/^Password (does not conform to policy|not long enough)/i, 'passwordPolicy'],
  [/^Username\/client id combination not found/i, 'accountNotFound'],
  [/network ?error|failed to fetch/i, 'network'],
  // The REST client's transport text, which the sign-in also shows when the provider cannot be reached.
  [/^Couldn.t reach the server/i, 'unreachable'],
];

/** Exception names to text keys under `auth.errors.`, for messages no pattern knows. */
export const AUTH_ERROR_CODES: Readonly<Record<string, string>> = {
  CodeMismatchException: 'invalidCode',
  ExpiredCodeException: 'expiredCode',
  LimitExceededException: 'tooManyAttempts',
  TooManyRequestsException: 'tooManyAttempts',
  TooManyFailedAttemptsException: 'tooManyAttempts',
  InvalidPasswordException: 'passwordPolicy',
  UserNotConfirmedException: 'notConfirmed',
  NetworkError: 'network',
};

export const COGNITO_SUFFIX = /\s*\(Cognito: ([\w.-]+)\)\s*$/;
