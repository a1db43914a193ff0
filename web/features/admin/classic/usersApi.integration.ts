// A user created by an admin through the REST client: the temporary password of the pool's outbox signs in to
// the new-password challenge.
import { AuthenticationDetails, CognitoUser, CognitoUserPool } from 'amazon-cognito-identity-js';
import { beforeEach, describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { memoryStorage } from '../../../core/auth/memoryStorage';
import { BUILD_SETTINGS } from '../../../core/config/buildSettings';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { standInControl } from '../../../core/session/testing/standInControl';
import { HARBOR } from '../../../core/session/testing/standInStores';
import { createUser, deleteUser, getUser } from './usersApi';

/** What the pool answers a sign-in with this password: a session, or the challenge it asks. */
function signInOutcome(username: string, password: string): Promise<string> {
  const Storage = memoryStorage();
  const pool = new CognitoUserPool({
    UserPoolId: BUILD_SETTINGS.cognitoUserPoolId,
    ClientId: BUILD_SETTINGS.cognitoClientId,
    endpoint: BUILD_SETTINGS.cognitoEndpoint,
    Storage,
  });
  return new Promise((resolve, reject) => {
    new CognitoUser({ Username: username, Pool: pool, Storage }).authenticateUser(new AuthenticationDetails({ Username: username, Password: password }), {
      onSuccess: () => resolve('signed in'),
      onFailure: reject,
      newPasswordRequired: () => resolve('new password required'),
    });
  });
}

const statusOf = (promise: Promise<unknown>) =>
  promise.then(
    () => 0,
    (error: unknown) => (error instanceof APIClientError ? (error.statusCode ?? -1) : -2),
  );

beforeEach(async () => {
  await resetStandIn();
  await signInToStandIn('adam.admin', HARBOR);
});

describe('users created by an admin', () => {
  it('sign in with the temporary password only to choose a new one', async () => {
    await createUser({ username: 'nora.new', email: 'nora@harbor-goods.example', role: 'staff' });
    const { code } = await standInControl<{ code: string }>('last-code?username=nora.new');
    expect(await signInOutcome('nora.new', code)).toBe('new password required');
  });

  it('refuse a taken username, an unseen user and a sole owner', async () => {
    expect(await statusOf(createUser({ username: 'sam.staff', email: 'other@example.com', role: 'staff' }))).toBe(409);
    expect(await statusOf(getUser('5eed0000-0000-4000-8000-00000000b008'))).toBe(404);
    expect(await statusOf(deleteUser('5eed0000-0000-4000-8000-00000000b001'))).toBe(409);
  });
});
