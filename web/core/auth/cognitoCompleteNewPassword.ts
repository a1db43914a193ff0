import type { CognitoUser } from 'amazon-cognito-identity-js';
import type { AuthFailure } from './AuthFailure';
import type { AuthTokens } from './AuthTokens';
import { authFailureOf } from './authFailureOf';
import { unansweredChallengeCallbacks } from './unansweredChallengeCallbacks';
import { tokensOfSession } from './tokensOfSession';

export function cognitoCompleteNewPassword(
  cognitoUser: CognitoUser,
  newPassword: string,
  attributes: Record<string, string> = {},
): Promise<AuthTokens> {
  return new Promise((resolve, reject: (failure: AuthFailure) => void) => {
    cognitoUser.completeNewPasswordChallenge(newPassword, attributes, {
      onSuccess: (session) => resolve(tokensOfSession(session)),
      onFailure: (error: unknown) => reject(authFailureOf(error, 'Failed to set new password', 'AuthError')),
      ...unansweredChallengeCallbacks(reject),
    });
  });
}
