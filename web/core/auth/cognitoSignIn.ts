import { AuthenticationDetails } from 'amazon-cognito-identity-js';
import type { AuthFailure } from './AuthFailure';
import type { AuthTokens } from './AuthTokens';
import { authFailureOf } from './authFailureOf';
import { unansweredChallengeCallbacks } from './unansweredChallengeCallbacks';
import { cognitoUserFor } from './cognitoUserFor';
import { tokensOfSession } from './tokensOfSession';

/** The pool's secure-remote-password sign-in; a new-password challenge rejects with the user to answer it. */
export function cognitoSignIn(username: string, password: string): Promise<AuthTokens> {
  return new Promise((resolve, reject: (failure: AuthFailure) => void) => {
    const user = cognitoUserFor(username);
    user.authenticateUser(new AuthenticationDetails({ Username: username, Password: password }), {
      onSuccess: (session) => resolve(tokensOfSession(session)),
      onFailure: (error: unknown) => reject(authFailureOf(error, 'Authentication failed')),
      newPasswordRequired: (userAttributes?: Record<string, string>, requiredAttributes?: string[]) =>
        reject({
          code: 'NewPasswordRequired',
          message: 'You must set a new password before signing in.',
          cognitoUser: user,
          userAttributes,
          requiredAttributes,
        }),
      ...unansweredChallengeCallbacks(reject),
    });
  });
}
