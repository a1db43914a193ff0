// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { decodeJwtPayload } from './decodeJwtPayload';
import { expiresWithin } from './expiresWithin';
import { isTokenValid } from './isTokenValid';
import { unsignedJwt } from './testing/unsignedJwt';
import { userFromIdToken } from './userFromIdToken';

const NOW = 1_750_000_000;

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(NOW * 1000 + 999);
});
afterEach(() => vi.useRealTimers());

describe('reading claims', () => {
  it('reads base64url payloads with characters outside ASCII', () => {
    expect(decodeJwtPayload(unsignedJwt({ name: 'Zoë Ñúñez ✓', sub: '>>>???' }))).toEqual({ name: 'Zoë Ñúñez ✓', sub: '>>>???' });
  });

  it.each(['', 'no-dots', 'a.!!!.c', `a.${btoa('not json')}.c`, `a.${btoa('[1,2]')}.c`, `a.${btoa('null')}.c`, `a.${btoa('\xff\xfe')}.c`])(
    'throws on the malformed token %j',
    (token) => {
      expect(() => decodeJwtPayload(token)).toThrow();
    },
  );
});

describe('validity and the refresh margin', () => {
  it.each<[string, unknown, boolean]>([
    ['one second left', NOW + 1, true],
    ['expiring this second', NOW, false],
    ['expired', NOW - 60, false],
    ['exp as text', String(NOW + 100), false],
    ['no exp', undefined, false],
  ])('a token with %s is valid: %s', (_title, exp, valid) => {
    expect(isTokenValid(unsignedJwt({ exp }))).toBe(valid);
  });

  it('is not valid when the token does not decode', () => {
    expect(isTokenValid('garbage')).toBe(false);
  });

  it.each<[number, boolean]>([
    [250, true],
    [300, true],
    [301, false],
    [350, false],
    [-10, true],
  ])('an exp %i seconds away is within the margin: %s', (ahead, within) => {
    expect(expiresWithin(NOW + ahead)).toBe(within);
  });
});

describe('the user of an ID token', () => {
  it.each<{ title: string; claims: Record<string, unknown>; user: object }>([
    {
      title: 'every claim present',
      claims: { sub: 's1', 'cognito:username': 'olivia', name: 'Olivia', email: 'o@x', 'cognito:groups': ['Owners'] },
      user: { id: 's1', username: 'olivia', name: 'Olivia', email: 'o@x', groups: ['Owners'] },
    },
    { title: 'no user name: the subject', claims: { sub: 's2' }, user: { id: 's2', username: 's2', name: '', email: '', groups: [] } },
    { title: 'nothing at all', claims: {}, user: { id: '', username: '', name: '', email: '', groups: [] } },
    {
      title: 'groups that are not a list, and entries that are not text',
      claims: { sub: 's3', 'cognito:groups': 'Admins' },
      user: { id: 's3', username: 's3', name: '', email: '', groups: [] },
    },
    { title: 'mixed group entries', claims: { sub: 's4', 'cognito:groups': ['Admins', 7, null] }, user: { groups: ['Admins'] } },
  ])('$title', ({ claims, user }) => {
    expect(userFromIdToken(unsignedJwt(claims))).toMatchObject(user);
  });

  it('is null for a token that does not decode', () => {
    expect(userFromIdToken('x.y.z')).toBeNull();
  });
});
