import { authFailureOf } from './authFailureOf';
import { cognitoUserFor } from './cognitoUserFor';

/** Resolves once the pool has sent a reset code. */
export function cognitoForgotPassword(username: string): Promise<void> {
  return new Promise((resolve, reject) => {
    cognitoUserFor(username).forgotPassword({
      onSuccess: () => resolve(),
      // The library calls this instead of onSuccess when it is given.
      inputVerificationCode: () => resolve(),
      onFailure: (error: unknown) => reject(authFailureOf(error, 'Failed to request password reset')),
    });
  });
}
