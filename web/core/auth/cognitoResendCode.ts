import { authFailureOf } from './authFailureOf';
import { cognitoUserFor } from './cognitoUserFor';

export function cognitoResendCode(username: string): Promise<void> {
  return new Promise((resolve, reject) => {
    cognitoUserFor(username).resendConfirmationCode((error: unknown) => {
      if (error) reject(authFailureOf(error, 'Failed to resend the code'));
      else resolve();
    });
  });
}
