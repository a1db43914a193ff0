import type { CognitoUserSession } from 'amazon-cognito-identity-js';
import type { AuthTokens } from './AuthTokens';

export function tokensOfSession(session: CognitoUserSession): AuthTokens {
  return {
    idToken: session.getIdToken().getJwtToken(),
    accessToken: session.getAccessToken().getJwtToken(),
    refreshToken: session.getRefreshToken().getToken(),
  };
}
