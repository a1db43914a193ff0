function field(failure: unknown, name: 'code' | 'message'): string | undefined {
  const value = (failure as Record<string, unknown> | null)?.[name];
  return typeof value === 'string' && value !== '' ? value : undefined;
}

export function loginFailureMessage(failure: unknown): string {
  const code = field(failure, 'code');
  if (code === 'NotAuthorizedException' || code === 'UserNotFoundException') return 'Incorrect username or password.';
  if (code === 'UserNotConfirmedException') return 'Your account has not been confirmed.';
  return field(failure, 'message') ?? 'Authentication failed';
}
