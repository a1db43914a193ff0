export const MAX_SLUG_LENGTH = 63;
export const MAX_WORKSPACE_NAME_LENGTH = 120;

export type SlugProblem = 'empty' | 'tooLong' | 'characters' | 'edgeHyphen' | 'doubleHyphen' | 'reserved';

export const RESERVED_SLUGS: ReadonlySet<string> = new Set([
  'admin', 'administrator', 'api', 'app', 'apps', 'auth', 'billing', 'console', 'dashboard', 'dev', 'docs', 'help', 'internal',
  'qmh', 'qmh-master', 'login', 'logout', 'master', 'root', 'settings', 'signup', 'static', 'status', 'support', 'system',
  'test', 'www',
]);

/** Availability of the ID being typed: `invalid` breaks a rule (nothing is asked), `error` could not be checked. */
export type SlugAvailability = 'idle' | 'checking' | 'available' | 'taken' | 'invalid' | 'error';
