import type { IAuthenticationCallback } from 'amazon-cognito-identity-js';
import type { AuthFailure } from './AuthFailure';

/** Challenges the application does not answer still settle the sign-in, as a failure naming the challenge. */
export function unansweredChallengeCallbacks(reject: (failure: AuthFailure) => void): Partial<IAuthenticationCallback> {
  const refuse = (challenge: string) => () =>
    reject({ code: challenge, message: 'This sign-in step is not supported. Ask your administrator for help.' });
  return {
    mfaRequired: refuse('SMS_MFA'),
    totpRequired: refuse('SOFTWARE_TOKEN_MFA'),
    selectMFAType: refuse('SELECT_MFA_TYPE'),
    mfaSetup: refuse('MFA_SETUP'),
    customChallenge: refuse('CUSTOM_CHALLENGE'),
  };
}
