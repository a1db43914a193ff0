import type { TFunction } from 'i18next';
import { AUTH_ERROR_CODES, AUTH_ERROR_PATTERNS, COGNITO_SUFFIX } from './authErrorPatterns';

/** English shows the provider's message as it came; other languages get the matching text of the dictionary. */
export function localizeAuthError(message: string, t: TFunction, language: string | undefined): string {
  if (!language || language.startsWith('en')) return message;
  const suffix = COGNITO_SUFFIX.exec(message);
  const code = suffix?.[1];
  const rest = (suffix ? message.slice(0, suffix.index) : message).trim();
  const key =
    AUTH_ERROR_PATTERNS.find(([pattern]) => pattern.test(rest))?.[1] ?? (code ? AUTH_ERROR_CODES[code] : undefined) ?? 'generic';
  const text = t(`auth.errors.${key}`);
  return code ? `${text} (Cognito: ${code})` : text;
}
