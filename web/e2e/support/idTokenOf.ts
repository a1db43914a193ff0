import { AuthenticationDetails, CognitoUser, CognitoUserPool } from 'amazon-cognito-identity-js';
import { memoryStorage } from '../../core/auth/memoryStorage';
import { TEST_PORTS } from './testPorts';

/** The stand-in's user pool, as the sign-in library addresses it. */
export const STAND_IN_POOL = { UserPoolId: 'us-east-1_QMHLOCAL1', ClientId: 'qmhlocalclient0000000000', endpoint: `http://127.0.0.1:${TEST_PORTS.standInHttp}/` };

/** An ID token of a sample user, signed in over SRP from the test process. */
export function idTokenOf(username: string, password = 'Harbor!Sample42'): Promise<string> {
  const Storage = memoryStorage();
  const pool = new CognitoUserPool({ ...STAND_IN_POOL, Storage });
  const user = new CognitoUser({ Username: username, Pool: pool, Storage });
  return new Promise((resolve, reject) => {
    user.authenticateUser(new AuthenticationDetails({ Username: username, Password: password }), {
      onSuccess: (session) => resolve(session.getIdToken().getJwtToken()),
      onFailure: reject,
    });
  });
}
