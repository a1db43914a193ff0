export type LoginMode = 'signin' | 'forgot' | 'reset' | 'signup' | 'confirmSignup' | 'newPassword';

export type SignupStage = null | 'form' | 'code';

/** The mode by precedence: a waiting challenge first, then the sign-up stages, then the reset. */
export function loginMode(state: { newPasswordRequired: boolean; signupStage: SignupStage; resetStarted: boolean; forgotOpen: boolean }): LoginMode {
  if (state.newPasswordRequired) return 'newPassword';
  if (state.signupStage === 'code') return 'confirmSignup';
  if (state.signupStage === 'form') return 'signup';
  if (state.resetStarted) return 'reset';
  if (state.forgotOpen) return 'forgot';
  return 'signin';
}
