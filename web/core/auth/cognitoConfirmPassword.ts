import { authFailureOf } from './authFailureOf';
import { cognitoUserFor } from './cognitoUserFor';

export function cognitoConfirmPassword(username: string, code: string, newPassword: string): Promise<void> {
  return new Promise((resolve, reject) => {
    cognitoUserFor(username).confirmPassword(code, newPassword, {
      onSuccess: () => resolve(),
      onFailure: (error: unknown) => reject(authFailureOf(error, 'Failed to reset password')),
    });
  });
}
