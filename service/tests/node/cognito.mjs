// The sign-in library's callback operations as promises, over a pool object
// that points at the stand-in.
import {
  AuthenticationDetails,
  CognitoRefreshToken,
  CognitoUser,
  CognitoUserAttribute,
  CognitoUserPool,
} from 'amazon-cognito-identity-js';

export const POOL_ID = 'us-east-1_QMHLOCAL1';
export const CLIENT_ID = 'qmhlocalclient0000000000';

class MemoryStorage {
  #items = new Map();
  setItem(key, value) { this.#items.set(key, String(value)); }
  getItem(key) { return this.#items.has(key) ? this.#items.get(key) : null; }
  removeItem(key) { this.#items.delete(key); }
  clear() { this.#items.clear(); }
}

export function poolAt(endpoint) {
  return new CognitoUserPool({
    UserPoolId: POOL_ID,
    ClientId: CLIENT_ID,
    endpoint: `${endpoint}/`,
    Storage: new MemoryStorage(),
  });
}

export function userOf(pool, username) {
  return new CognitoUser({ Username: username, Pool: pool, Storage: pool.storage });
}

// more: further attributes, { name: 'Nora' }.
export function signUp(pool, username, password, email, more = {}) {
  const attributes = Object.entries({ email, ...more }).map(([Name, Value]) => new CognitoUserAttribute({ Name, Value }));
  return new Promise((resolve, reject) => {
    pool.signUp(username, password, attributes, null, (err, result) => (err ? reject(err) : resolve(result)));
  });
}

export function confirmSignUp(pool, username, code) {
  return new Promise((resolve, reject) => {
    userOf(pool, username).confirmRegistration(code, true, (err, result) => (err ? reject(err) : resolve(result)));
  });
}

export function resendCode(pool, username) {
  return new Promise((resolve, reject) => {
    userOf(pool, username).resendConfirmationCode((err, result) => (err ? reject(err) : resolve(result)));
  });
}

// Resolves {session, user} or {challenge: {user, userAttributes, requiredAttributes}}.
export function signIn(pool, username, password) {
  const user = userOf(pool, username);
  return new Promise((resolve, reject) => {
    user.authenticateUser(new AuthenticationDetails({ Username: username, Password: password }), {
      onSuccess: (session) => resolve({ session, user }),
      onFailure: reject,
      newPasswordRequired: (userAttributes, requiredAttributes) =>
        resolve({ challenge: { user, userAttributes, requiredAttributes } }),
    });
  });
}

export function completeNewPassword(user, newPassword, attributes = {}) {
  return new Promise((resolve, reject) => {
    user.completeNewPasswordChallenge(newPassword, attributes, {
      onSuccess: (session) => resolve(session),
      onFailure: reject,
    });
  });
}

export function forgotPassword(pool, username) {
  return new Promise((resolve, reject) => {
    userOf(pool, username).forgotPassword({ onSuccess: resolve, onFailure: reject, inputVerificationCode: resolve });
  });
}

export function confirmPassword(pool, username, code, newPassword) {
  return new Promise((resolve, reject) => {
    userOf(pool, username).confirmPassword(code, newPassword, { onSuccess: resolve, onFailure: reject });
  });
}

export function refresh(pool, username, refreshToken) {
  return new Promise((resolve, reject) => {
    userOf(pool, username).refreshSession(new CognitoRefreshToken({ RefreshToken: refreshToken }),
      (err, session) => (err ? reject(err) : resolve(session)));
  });
}

// The library's sign-out with revocation: it sends RevokeToken only when the
// access token carries origin_jti.
export function signOut(user) {
  return new Promise((resolve, reject) => user.signOut((err) => (err ? reject(err) : resolve())));
}

export function globalSignOut(user) {
  return new Promise((resolve, reject) => user.globalSignOut({ onSuccess: resolve, onFailure: reject }));
}

export function claimsOf(jwt) {
  return JSON.parse(Buffer.from(jwt.split('.')[1], 'base64url').toString('utf8'));
}
