import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { TRANSPORT_FAILURE_MESSAGE } from '../api/transportFailureMessage';
import { BUILD_SETTINGS } from '../config/buildSettings';
import { authFailureOf } from './authFailureOf';
import { cognitoConfirmSignUp } from './cognitoConfirmSignUp';
import { cognitoForgotPassword } from './cognitoForgotPassword';
import { cognitoRefreshSession } from './cognitoRefreshSession';
import { cognitoResendCode } from './cognitoResendCode';
import { cognitoSignOut } from './cognitoSignOut';
import { cognitoSignUp } from './cognitoSignUp';
import { unsignedJwt } from './testing/unsignedJwt';

interface Call {
  url: string;
  target: string;
  body: Record<string, unknown>;
}

let calls: Call[];
let answer: (target: string) => Response | Promise<Response>;

const json = (status: number, body: unknown) => new Response(JSON.stringify(body), { status, headers: { 'content-type': 'application/x-amz-json-1.1' } });
const refusal = (type: string, message: string) => json(400, { __type: type, message });

beforeEach(() => {
  localStorage.clear();
  calls = [];
  vi.stubGlobal(
    'fetch',
    vi.fn(async (url: string, init: RequestInit) => {
      const target = String((init.headers as Record<string, string>)['X-Amz-Target']).split('.').pop()!;
      calls.push({ url, target, body: JSON.parse(String(init.body)) });
      return answer(target);
    }),
  );
});
afterEach(() => vi.unstubAllGlobals());

const now = Math.floor(Date.now() / 1000);
const session = (extra: Record<string, unknown> = {}) =>
  json(200, {
    AuthenticationResult: {
      IdToken: unsignedJwt({ sub: 'u', iat: now, exp: now + 3600, tag: 'id' }),
      AccessToken: unsignedJwt({ sub: 'u', iat: now, exp: now + 3600, tag: 'access' }),
      ExpiresIn: 3600,
      TokenType: 'Bearer',
      ...extra,
    },
  });

describe('the pool the binding talks to', () => {
  it('is the configured endpoint with the configured client', async () => {
    answer = () => json(200, { CodeDeliveryDetails: { Destination: 'o***@x', DeliveryMedium: 'EMAIL', AttributeName: 'email' } });
    await cognitoForgotPassword('olivia');
    expect(calls).toEqual([
      { url: BUILD_SETTINGS.cognitoEndpoint, target: 'ForgotPassword', body: { ClientId: BUILD_SETTINGS.cognitoClientId, Username: 'olivia' } },
    ]);
  });
});

describe('refresh', () => {
  it.each([
    ['the answer has no refresh token', {}],
    ['the answer carries another refresh token', { RefreshToken: 'rotated' }],
  ])('resolves with exactly the refresh token it was given when %s', async (_title, extra) => {
    answer = () => session(extra);
    const tokens = await cognitoRefreshSession('olivia', 'refresh-1');
    expect(tokens.refreshToken).toBe('refresh-1');
    expect(tokens.idToken).toContain('.');
    expect(calls[0]).toMatchObject({ target: 'InitiateAuth', body: { AuthFlow: 'REFRESH_TOKEN_AUTH', AuthParameters: { REFRESH_TOKEN: 'refresh-1' } } });
  });

  it('leaves no copy of any token in local storage', async () => {
    answer = () => session();
    await cognitoRefreshSession('olivia', 'refresh-1');
    expect(Object.keys(localStorage)).toEqual([]);
  });

  it.each<[string, () => Response | Promise<Response>, { code: string; message: string }]>([
    ['a refused refresh token', () => refusal('NotAuthorizedException', 'Invalid Refresh Token'), { code: 'NotAuthorizedException', message: 'Invalid Refresh Token' }],
    ['a prefixed error type', () => refusal('com.amazon#NotAuthorizedException', 'Refresh Token has expired'), { code: 'NotAuthorizedException', message: 'Refresh Token has expired' }],
  ])('rejects %s with its code and message', async (_title, reply, expected) => {
    vi.useFakeTimers();
    answer = reply;
    const outcome = cognitoRefreshSession('olivia', 'r').catch((failure: unknown) => failure);
    await vi.runAllTimersAsync();
    vi.useRealTimers();
    expect(await outcome).toEqual(expected);
  });
});

describe('sign-out', () => {
  const signedIn = (access: Record<string, unknown>) => ({
    idToken: unsignedJwt({ sub: 'u', iat: now, exp: now + 3600 }),
    accessToken: unsignedJwt({ sub: 'u', iat: now, exp: now + 3600, ...access }),
    refreshToken: 'refresh-1',
  });

  it.each<[string, Record<string, unknown>, Call[]]>([
    ['an access token that names its sign-in revokes the refresh token', { origin_jti: 'sign-in-1' },
      [{ url: BUILD_SETTINGS.cognitoEndpoint, target: 'RevokeToken', body: { Token: 'refresh-1', ClientId: BUILD_SETTINGS.cognitoClientId } }]],
    ['an access token without origin_jti sends nothing', {}, []],
  ])('%s', async (_title, access, expected) => {
    answer = () => json(200, {});
    await cognitoSignOut('olivia', signedIn(access));
    expect(calls).toEqual(expected);
    expect(Object.keys(localStorage)).toEqual([]);
  });
});

describe('sign-up', () => {
  it.each<[string, { email: string; name?: string }, Array<{ Name: string; Value: string }>]>([
    ['without a name', { email: 'new@x.example' }, [{ Name: 'email', Value: 'new@x.example' }]],
    ['with an empty name', { email: 'new@x.example', name: '' }, [{ Name: 'email', Value: 'new@x.example' }]],
    ['with a name', { email: 'new@x.example', name: 'Nora' }, [{ Name: 'email', Value: 'new@x.example' }, { Name: 'name', Value: 'Nora' }]],
  ])('%s sends these attributes', async (_title, details, attributes) => {
    answer = () => json(200, { UserConfirmed: false, UserSub: 'x', CodeDeliveryDetails: { Destination: 'n***@x' } });
    expect(await cognitoSignUp('nora', 'Secret!Pass123', details)).toEqual({ userConfirmed: false, codeDestination: 'n***@x' });
    expect(calls[0].body).toMatchObject({ Username: 'nora', Password: 'Secret!Pass123', UserAttributes: attributes });
  });

  it('rejects a taken name with the pool’s code', async () => {
    answer = () => refusal('UsernameExistsException', 'User already exists');
    await expect(cognitoSignUp('olivia', 'x', { email: 'o@x' })).rejects.toEqual({ code: 'UsernameExistsException', message: 'User already exists' });
  });

  it('confirms with forced alias creation and resends for the user name', async () => {
    answer = () => json(200, {});
    await cognitoConfirmSignUp('nora', '123456');
    await cognitoResendCode('nora');
    expect(calls.map((call) => [call.target, call.body])).toEqual([
      ['ConfirmSignUp', { ClientId: BUILD_SETTINGS.cognitoClientId, ConfirmationCode: '123456', Username: 'nora', ForceAliasCreation: true }],
      ['ResendConfirmationCode', { ClientId: BUILD_SETTINGS.cognitoClientId, Username: 'nora' }],
    ]);
  });

  it('turns an unreachable provider into a NetworkError in the REST client’s words', async () => {
    answer = () => Promise.reject(new TypeError('Failed to fetch'));
    await expect(cognitoConfirmSignUp('nora', '123456')).rejects.toEqual({ code: 'NetworkError', message: TRANSPORT_FAILURE_MESSAGE });
  });
});

describe('failures as AuthFailure', () => {
  it.each<[string, unknown, string | undefined, { code: string; message: string }]>([
    ['code and message', { code: 'C', name: 'N', message: 'M' }, undefined, { code: 'C', message: 'M' }],
    ['name when there is no code', { name: 'N', message: 'M' }, undefined, { code: 'N', message: 'M' }],
    ['the operation’s own code before the name', { name: 'Error', message: 'M' }, 'RefreshError', { code: 'RefreshError', message: 'M' }],
    ['the fallback message for an empty one', { code: 'C', message: '' }, undefined, { code: 'C', message: 'Fallback' }],
    ['no error at all', undefined, undefined, { code: 'AuthError', message: 'Fallback' }],
    ['a bare text', 'boom', undefined, { code: 'AuthError', message: 'Fallback' }],
    ['fields that are not text', { code: 42, message: {} }, undefined, { code: 'AuthError', message: 'Fallback' }],
    ['the library’s network error', { code: 'NetworkError', message: 'Network error' }, undefined, { code: 'NetworkError', message: TRANSPORT_FAILURE_MESSAGE }],
    ['the host’s transport text', 'error sending request for url (https://idp.qmh.localhost:8781/)', undefined, { code: 'NetworkError', message: TRANSPORT_FAILURE_MESSAGE }],
    ['a page fetch that failed', new TypeError('Failed to fetch'), 'RefreshError', { code: 'NetworkError', message: TRANSPORT_FAILURE_MESSAGE }],
  ])('%s', (_title, error, fallbackCode, expected) => {
    expect(authFailureOf(error, 'Fallback', fallbackCode)).toEqual(expected);
  });
});
