import { CognitoUserPool, type ICognitoStorage } from 'amazon-cognito-identity-js';
import { BUILD_SETTINGS } from '../config/buildSettings';
import { memoryStorage } from './memoryStorage';

/** A new pool object on every call: nothing of one operation is kept for the next. */
export function cognitoUserPool(storage: ICognitoStorage = memoryStorage()): CognitoUserPool {
  return new CognitoUserPool({
    UserPoolId: BUILD_SETTINGS.cognitoUserPoolId,
    ClientId: BUILD_SETTINGS.cognitoClientId,
    // Empty: the library's own endpoint for the pool's region.
    endpoint: BUILD_SETTINGS.cognitoEndpoint || undefined,
    Storage: storage,
  });
}
