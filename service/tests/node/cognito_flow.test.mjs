// The real amazon-cognito-identity-js against the running stand-in.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import {
  CLIENT_ID,
  POOL_ID,
  claimsOf,
  completeNewPassword,
  confirmPassword,
  confirmSignUp,
  forgotPassword,
  poolAt,
  refresh,
  resendCode,
  signIn,
  signUp,
} from './cognito.mjs';
import { startStandIn } from './standin.mjs';

const SAMPLE_PASSWORD = 'Harbor!Sample42';
const ISSUER = `https://idp.qmh.localhost/${POOL_ID}`;

let standin;
let pool;

before(async () => {
  standin = await startStandIn();
  pool = poolAt(standin.httpUrl);
});
after(async () => standin?.stop());

async function rejection(promise) {
  try {
    await promise;
  } catch (err) {
    return err;
  }
  assert.fail('expected the call to fail');
}

describe('sample accounts', () => {
  const accounts = [
    { login: 'olivia.owner', username: 'olivia.owner', groups: ['Owners'] },
    { login: 'adam.admin', username: 'adam.admin', groups: ['Admins'] },
    { login: 'ava.accountant', username: 'ava.accountant', groups: ['Accountants'] },
    { login: 'sam.staff', username: 'sam.staff', groups: ['Staff'] },
    { login: 'rita.readonly', username: 'rita.readonly', groups: ['ReadOnly'] },
    { login: 'max.multi', username: 'max.multi', groups: ['Admins'] },
    { login: 'wes.noworkspace', username: 'wes.noworkspace', groups: undefined },
    { login: 'OLIVIA.OWNER@harbor-goods.example', username: 'olivia.owner', groups: ['Owners'] },
  ];
  for (const account of accounts) {
    it(`${account.login} signs in with the sample password`, async () => {
      const { session } = await signIn(pool, account.login, SAMPLE_PASSWORD);
      const id = claimsOf(session.getIdToken().getJwtToken());
      assert.equal(id['cognito:username'], account.username);
      assert.deepEqual(id['cognito:groups'], account.groups);
      assert.equal(id.aud, CLIENT_ID);
      assert.equal(id.iss, ISSUER);
      assert.equal(id.token_use, 'id');
      assert.equal(id.exp - id.iat, 3600);
      assert.match(id.sub, /^[0-9a-f-]{36}$/);
      assert.ok(id.email.endsWith('.example') || id.email.endsWith('.com'));
      const access = claimsOf(session.getAccessToken().getJwtToken());
      assert.equal(access.token_use, 'access');
      assert.equal(access.client_id, CLIENT_ID);
      assert.equal(access.sub, id.sub);
      assert.ok(session.getRefreshToken().getToken().length > 40);
    });
  }

  it('gives ID tokens the REST side accepts', async () => {
    const { session } = await signIn(pool, 'ava.accountant', SAMPLE_PASSWORD);
    const response = await fetch(`${standin.httpUrl}/api/v1/users/me`, {
      headers: { Authorization: `Bearer ${session.getIdToken().getJwtToken()}` },
    });
    assert.equal(response.status, 200);
    assert.equal((await response.json()).username, 'ava.accountant');
    const withAccessToken = await fetch(`${standin.httpUrl}/api/v1/users/me`, {
      headers: { Authorization: `Bearer ${session.getAccessToken().getJwtToken()}` },
    });
    assert.equal(withAccessToken.status, 401);
  });
});

describe('sign-in refusals', () => {
  const cases = [
    { name: 'wrong password', login: 'olivia.owner', password: 'Harbor!Sample43',
      code: 'NotAuthorizedException', message: 'Incorrect username or password.' },
    { name: 'password of another user', login: 'sam.staff', password: 'Temporary!Pass1',
      code: 'NotAuthorizedException', message: 'Incorrect username or password.' },
    { name: 'unknown user', login: 'nobody.here', password: SAMPLE_PASSWORD,
      code: 'UserNotFoundException', message: 'User does not exist.' },
    { name: 'SQL in the user name', login: "x' OR '1'='1", password: SAMPLE_PASSWORD,
      code: 'UserNotFoundException', message: 'User does not exist.' },
  ];
  for (const c of cases) {
    it(c.name, async () => {
      const err = await rejection(signIn(pool, c.login, c.password));
      assert.equal(err.code, c.code);
      assert.equal(err.message, c.message);
    });
  }
});

describe('sign-up', () => {
  const password = 'Brand!NewPass77';

  it('confirms by the code from the outbox, then signs in by SRP', async () => {
    const result = await signUp(pool, 'new.person', password, 'new.person@example.org');
    assert.equal(result.userConfirmed, false);
    assert.match(result.userSub, /^[0-9a-f-]{36}$/);
    assert.deepEqual(result.codeDeliveryDetails,
      { Destination: 'n***@e***', DeliveryMedium: 'EMAIL', AttributeName: 'email' });

    const early = await rejection(signIn(pool, 'new.person', password));
    assert.equal(early.code, 'UserNotConfirmedException');
    assert.equal(early.message, 'User is not confirmed.');

    const code = await standin.lastCode('new.person');
    assert.match(code, /^\d{6}$/);
    const wrong = await rejection(confirmSignUp(pool, 'new.person', code === '000000' ? '111111' : '000000'));
    assert.equal(wrong.code, 'CodeMismatchException');
    assert.equal(wrong.message, 'Invalid verification code provided, please try again.');
    await confirmSignUp(pool, 'new.person', code);
    const reused = await rejection(confirmSignUp(pool, 'new.person', code));
    assert.equal(reused.code, 'NotAuthorizedException');

    const { session } = await signIn(pool, 'new.person', password);
    const id = claimsOf(session.getIdToken().getJwtToken());
    assert.equal(id['cognito:username'], 'new.person');
    assert.equal(id.sub, result.userSub);
    assert.equal(id.email, 'new.person@example.org');
    assert.equal(id['cognito:groups'], undefined);
    const byEmail = await signIn(pool, 'new.person@example.org', password);
    assert.ok(byEmail.session);
  });

  it('resends a code that replaces the first one', async () => {
    await signUp(pool, 'resend.person', password, 'resend.person@example.org');
    const first = await standin.lastCode('resend.person');
    const resent = await resendCode(pool, 'resend.person');
    assert.equal(resent.CodeDeliveryDetails.DeliveryMedium, 'EMAIL');
    const second = await standin.lastCode('resend.person');
    if (first !== second) {
      const old = await rejection(confirmSignUp(pool, 'resend.person', first));
      assert.equal(old.code, 'CodeMismatchException');
    }
    await confirmSignUp(pool, 'resend.person', second);
    const again = await rejection(resendCode(pool, 'resend.person'));
    assert.equal(again.code, 'InvalidParameterException');
  });

  const refusals = [
    { name: 'taken user name', username: 'OLIVIA.owner', email: 'fresh1@example.org', password,
      code: 'UsernameExistsException' },
    { name: 'taken e-mail', username: 'fresh.two', email: 'adam.admin@harbor-goods.example', password,
      code: 'UsernameExistsException' },
    { name: 'short password', username: 'fresh.three', email: 'fresh3@example.org', password: 'Short!1a',
      code: 'InvalidPasswordException', message: 'Password does not conform to policy: Password not long enough' },
    { name: 'password without a symbol', username: 'fresh.four', email: 'fresh4@example.org',
      password: 'NoSymbolsHere123', code: 'InvalidPasswordException' },
    { name: 'e-mail as user name', username: 'fresh@example.org', email: 'fresh5@example.org', password,
      code: 'InvalidParameterException' },
    { name: 'quote in the user name', username: "fresh'; DROP TABLE users; --", email: 'fresh6@example.org',
      password, code: 'InvalidParameterException' },
    { name: 'malformed e-mail', username: 'fresh.seven', email: 'not-an-address', password,
      code: 'InvalidParameterException' },
  ];
  for (const c of refusals) {
    it(`refuses: ${c.name}`, async () => {
      const err = await rejection(signUp(pool, c.username, c.password, c.email));
      assert.equal(err.code, c.code);
      if (c.message) assert.equal(err.message, c.message);
    });
  }
});

describe('new-password challenge', () => {
  it('makes nina.newpass choose a password before she gets tokens', async () => {
    const first = await signIn(pool, 'nina.newpass', 'Temporary!Pass1');
    assert.ok(first.challenge, 'expected the new-password challenge');
    assert.equal(first.challenge.userAttributes.email, 'nina.newpass@harbor-goods.example');
    assert.deepEqual(first.challenge.requiredAttributes, []);

    const weak = await rejection(completeNewPassword(first.challenge.user, 'weakpassword'));
    assert.equal(weak.code, 'InvalidPasswordException');
    const session = await completeNewPassword(first.challenge.user, 'Chosen!Password9');
    assert.equal(claimsOf(session.getIdToken().getJwtToken())['cognito:username'], 'nina.newpass');

    const again = await signIn(pool, 'nina.newpass', 'Chosen!Password9');
    assert.ok(again.session, 'the new password signs in without a challenge');
    const old = await rejection(signIn(pool, 'nina.newpass', 'Temporary!Pass1'));
    assert.equal(old.code, 'NotAuthorizedException');
  });

  it('signs in by the user name chosen afterwards through users/me', async () => {
    const { session } = await signIn(pool, 'rita.readonly', SAMPLE_PASSWORD);
    const renamed = await fetch(`${standin.httpUrl}/api/v1/users/me`, {
      method: 'PATCH',
      headers: { Authorization: `Bearer ${session.getIdToken().getJwtToken()}`, 'Content-Type': 'application/json' },
      body: JSON.stringify({ username: 'rita.r' }),
    });
    assert.equal(renamed.status, 200);
    assert.equal((await renamed.json()).username, 'rita.r');

    const again = await signIn(pool, 'rita.r', SAMPLE_PASSWORD);
    const id = claimsOf(again.session.getIdToken().getJwtToken());
    // The proof stays bound to the pool's own user name.
    assert.equal(id['cognito:username'], 'rita.readonly');
    assert.equal(id.preferred_username, 'rita.r');
  });
});

describe('forgotten password', () => {
  it('resets sam.staff by the e-mailed code', async () => {
    const delivery = await forgotPassword(pool, 'sam.staff@harbor-goods.example');
    assert.deepEqual(delivery.CodeDeliveryDetails,
      { Destination: 's***@h***', DeliveryMedium: 'EMAIL', AttributeName: 'email' });
    const code = await standin.lastCode('sam.staff');

    const wrong = await rejection(confirmPassword(pool, 'sam.staff', code === '123456' ? '654321' : '123456', 'Reset!Password88'));
    assert.equal(wrong.code, 'CodeMismatchException');
    await confirmPassword(pool, 'sam.staff', code, 'Reset!Password88');

    const old = await rejection(signIn(pool, 'sam.staff', SAMPLE_PASSWORD));
    assert.equal(old.message, 'Incorrect username or password.');
    assert.ok((await signIn(pool, 'sam.staff', 'Reset!Password88')).session);
  });

  it('answers an unknown user as the app expects', async () => {
    const err = await rejection(forgotPassword(pool, 'nobody.here'));
    assert.equal(err.code, 'UserNotFoundException');
    assert.equal(err.message, 'Username/client id combination not found.');
  });
});

describe('refresh tokens', () => {
  it('refresh with the kept token, shorter lifetimes, and refusal once revoked', async () => {
    await standin.control('PUT', 'token-lifetimes', { id_token_seconds: 120, access_token_seconds: 90 });
    try {
      const { session } = await signIn(pool, 'adam.admin', SAMPLE_PASSWORD);
      const refreshToken = session.getRefreshToken().getToken();
      const first = claimsOf(session.getIdToken().getJwtToken());
      assert.equal(first.exp - first.iat, 120);

      const renewed = await refresh(pool, 'adam.admin', refreshToken);
      const second = claimsOf(renewed.getIdToken().getJwtToken());
      assert.equal(second.sub, first.sub);
      assert.notEqual(second.jti, first.jti);
      assert.equal(second.auth_time, first.auth_time);
      assert.equal(claimsOf(renewed.getAccessToken().getJwtToken()).exp - second.iat, 90);
      assert.equal(renewed.getRefreshToken().getToken(), refreshToken);

      const { revoked } = await standin.control('POST', 'revoke-refresh-tokens', { username: 'adam.admin' });
      assert.ok(revoked >= 1);
      const err = await rejection(refresh(pool, 'adam.admin', refreshToken));
      assert.equal(err.code, 'NotAuthorizedException');
      assert.equal(err.message, 'Invalid Refresh Token');
    } finally {
      await standin.control('PUT', 'token-lifetimes', { id_token_seconds: 3600, access_token_seconds: 3600 });
    }
  });
});

describe('a new workspace', () => {
  it("puts its creator in the owners' group, so the refreshed ID token names it", async () => {
    try {
      const { session } = await signIn(pool, 'wes.noworkspace', SAMPLE_PASSWORD);
      assert.equal(claimsOf(session.getIdToken().getJwtToken())['cognito:groups'], undefined);
      const created = await fetch(`${standin.httpUrl}/api/v1/workspaces`, {
        method: 'POST',
        headers: { Authorization: `Bearer ${session.getIdToken().getJwtToken()}`, 'Content-Type': 'application/json' },
        body: JSON.stringify({ name: 'Wes Repairs', slug: 'wes-repairs' }),
      });
      assert.equal(created.status, 201);
      const renewed = await refresh(pool, 'wes.noworkspace', session.getRefreshToken().getToken());
      assert.deepEqual(claimsOf(renewed.getIdToken().getJwtToken())['cognito:groups'], ['Owners']);
    } finally {
      await standin.control('POST', 'reset');
    }
  });
});

describe('transport', () => {
  it('signs in over HTTPS with the local CA', async () => {
    const { session } = await signIn(poolAt(standin.httpsUrl), 'max.multi', SAMPLE_PASSWORD);
    assert.equal(claimsOf(session.getIdToken().getJwtToken())['cognito:username'], 'max.multi');
  });

  it('reports a dropped connection as a network error', async () => {
    await standin.control('POST', 'faults', { path: '/', target: 'InitiateAuth', drop: true, times: 1 });
    const err = await rejection(signIn(pool, 'rita.readonly', SAMPLE_PASSWORD));
    assert.equal(err.code, 'NetworkError');
    assert.ok((await signIn(pool, 'rita.readonly', SAMPLE_PASSWORD)).session);
  });
});
