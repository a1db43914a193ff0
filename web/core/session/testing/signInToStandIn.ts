import { AuthenticationDetails, CognitoUser, CognitoUserPool } from 'amazon-cognito-identity-js';
import { memoryStorage } from '../../auth/memoryStorage';
import { setAuthTokenProvider, setTenantProvider } from '../../api/authProviders';
import { BUILD_SETTINGS } from '../../config/buildSettings';

export const SAMPLE_PASSWORD = 'Harbor!Sample42';

function idTokenOf(username: string): Promise<string> {
  const Storage = memoryStorage();
  const pool = new CognitoUserPool({
    UserPoolId: BUILD_SETTINGS.cognitoUserPoolId,
    ClientId: BUILD_SETTINGS.cognitoClientId,
    endpoint: BUILD_SETTINGS.cognitoEndpoint,
    Storage,
  });
  const user = new CognitoUser({ Username: username, Pool: pool, Storage });
  return new Promise((resolve, reject) => {
    user.authenticateUser(new AuthenticationDetails({ Username: username, Password: SAMPLE_PASSWORD }), {
      onSuccess: (session) => resolve(session.getIdToken().getJwtToken()),
      onFailure: reject,
    });
  });
}

/** Signs a sample account in through the real sign-in library and lets the REST client act as it in that workspace. */
export async function signInToStandIn(username: string, workspaceId: string): Promise<string> {
  const token = await idTokenOf(username);
  setAuthTokenProvider(async () => token);
  setTenantProvider(() => workspaceId);
  return token;
}
