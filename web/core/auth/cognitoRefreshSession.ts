import { CognitoRefreshToken } from 'amazon-cognito-identity-js';
import type { AuthTokens } from './AuthTokens';
import { authFailureOf } from './authFailureOf';
import { cognitoUserFor } from './cognitoUserFor';

/** New ID and access tokens; a refresh never replaces the refresh token it was given. */
export function cognitoRefreshSession(username: string, refreshToken: string): Promise<AuthTokens> {
  return new Promise((resolve, reject) => {
    cognitoUserFor(username).refreshSession(new CognitoRefreshToken({ RefreshToken: refreshToken }), (error: unknown, session) => {
      if (error || !session) {
        reject(authFailureOf(error, 'Token refresh failed', 'RefreshError'));
        return;
      }
      resolve({
        idToken: session.getIdToken().getJwtToken(),
        accessToken: session.getAccessToken().getJwtToken(),
        refreshToken,
      });
    });
  });
}
