import type { CognitoUser } from 'amazon-cognito-identity-js';

/** The rejection of every binding operation. */
export interface AuthFailure {
  code: string;
  message: string;
  /** Only for "NewPasswordRequired": the user whose challenge must be answered. */
  cognitoUser?: CognitoUser;
  userAttributes?: Record<string, string>;
  requiredAttributes?: string[];
}
