import { CognitoAccessToken, CognitoIdToken, CognitoRefreshToken, CognitoUserSession } from 'amazon-cognito-identity-js';
import type { AuthTokens } from './AuthTokens';
import { authFailureOf } from './authFailureOf';
import { cognitoUserFor } from './cognitoUserFor';

/**
 * The library's sign-out with revocation: it sends RevokeToken for the refresh token when the access token
 * names its sign-in (`origin_jti`), so the refresh token stops working; without the claim it sends nothing.
 */
export function cognitoSignOut(username: string, tokens: AuthTokens): Promise<void> {
  const user = cognitoUserFor(username);
  user.setSignInUserSession(
    new CognitoUserSession({
      IdToken: new CognitoIdToken({ IdToken: tokens.idToken }),
      AccessToken: new CognitoAccessToken({ AccessToken: tokens.accessToken }),
      RefreshToken: new CognitoRefreshToken({ RefreshToken: tokens.refreshToken }),
    }),
  );
  return new Promise((resolve, reject) => {
    user.signOut((error?: unknown) => (error ? reject(authFailureOf(error, 'Sign-out failed')) : resolve()));
  });
}
