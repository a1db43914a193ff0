import { CognitoUser } from 'amazon-cognito-identity-js';
import { cognitoUserPool } from './cognitoUserPool';
import { memoryStorage } from './memoryStorage';

/** A user object on the same in-memory storage as its pool: it writes nothing to local storage either. */
export function cognitoUserFor(username: string): CognitoUser {
  const storage = memoryStorage();
  return new CognitoUser({ Username: username, Pool: cognitoUserPool(storage), Storage: storage });
}
