import { authFailureOf } from './authFailureOf';
import { cognitoUserFor } from './cognitoUserFor';

export function cognitoConfirmSignUp(username: string, code: string): Promise<void> {
  return new Promise((resolve, reject) => {
    cognitoUserFor(username).confirmRegistration(code, true, (error: unknown) => {
      if (error) reject(authFailureOf(error, 'Failed to confirm the account'));
      else resolve();
    });
  });
}
