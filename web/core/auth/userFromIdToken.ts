import type { AuthUser } from './AuthUser';
import { decodeJwtPayload } from './decodeJwtPayload';

function text(value: unknown): string {
  return typeof value === 'string' ? value : '';
}

export function userFromIdToken(token: string): AuthUser | null {
  let claims: Record<string, unknown>;
  try {
    claims = decodeJwtPayload(token);
  } catch {
    return null;
  }
  const groups = claims['cognito:groups'];
  return {
    id: text(claims.sub),
    username: text(claims['cognito:username']) || text(claims.sub),
    name: text(claims.name),
    email: text(claims.email),
    groups: Array.isArray(groups) ? groups.filter((group): group is string => typeof group === 'string') : [],
  };
}
