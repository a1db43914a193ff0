import { CognitoUserAttribute } from 'amazon-cognito-identity-js';
import { authFailureOf } from './authFailureOf';
import { cognitoUserPool } from './cognitoUserPool';

export interface SignUpResult {
  userConfirmed: boolean;
  /** The masked address the code went to. */
  codeDestination?: string;
}

export function cognitoSignUp(username: string, password: string, details: { email: string; name?: string }): Promise<SignUpResult> {
  const attributes = [new CognitoUserAttribute({ Name: 'email', Value: details.email })];
  if (details.name) attributes.push(new CognitoUserAttribute({ Name: 'name', Value: details.name }));
  return new Promise((resolve, reject) => {
    cognitoUserPool().signUp(username, password, attributes, [], (error: unknown, result) => {
      if (error || !result) {
        reject(authFailureOf(error, 'Sign up failed'));
        return;
      }
      resolve({ userConfirmed: result.userConfirmed, codeDestination: result.codeDeliveryDetails?.Destination });
    });
  });
}
