import { useEffect, useRef, useState } from 'react';
import type { SignupStage } from './loginMode';
import type { PageMessage } from './PageMessage';
import { signupFailureMessage } from './signupFailureMessage';
import { signupFormProblem } from './signupFormProblem';

const RESEND_WAIT_SECONDS = 30;

interface SignupNeeds {
  /** The password fields, which the sign-up shares with the other forms of the page. */
  newPassword: string;
  confirmPassword: string;
  clearMessages: () => void;
  fail: (message: PageMessage) => void;
  notify: (key: string, values?: Record<string, string>) => void;
  login: (username: string, password: string) => Promise<void>;
  /** After the confirmed account is signed in. */
  onConfirmed: () => void;
}

/** A new account: its form, the e-mailed code with a wait before it can be sent again, and the sign-in that follows. */
export function useSignup({ newPassword, confirmPassword, clearMessages, fail, notify, login, onConfirmed }: SignupNeeds) {
  const [stage, setStage] = useState<SignupStage>(null);
  const [username, setUsername] = useState('');
  const [email, setEmail] = useState('');
  const [code, setCode] = useState('');
  const [resendSeconds, setResendSeconds] = useState(0);
  const [busy, setBusy] = useState(false);
  // Set for good once a sign-up is confirmed: its way to onboarding must not lose to the signed-in redirect.
  const confirmedRef = useRef(false);

  useEffect(() => {
    if (resendSeconds <= 0) return;
    const timer = setTimeout(() => setResendSeconds((seconds) => seconds - 1), 1000);
    return () => clearTimeout(timer);
  }, [resendSeconds]);

  const signUp = async () => {
    clearMessages();
    const problem = signupFormProblem({ username, email, newPassword, confirmPassword });
    if (problem) return fail({ key: problem });
    const address = email.trim();
    setBusy(true);
    try {
      const { cognitoSignUp } = await import('../../core/auth/cognitoSignUp');
      await cognitoSignUp(username.trim(), newPassword, { email: address });
      setStage('code');
      setResendSeconds(RESEND_WAIT_SECONDS);
      notify('auth.notices.signupCodeSent', { email: address });
    } catch (failure) {
      fail(signupFailureMessage(failure));
    } finally {
      setBusy(false);
    }
  };

  const confirm = async () => {
    clearMessages();
    if (code.length !== 6) return fail({ key: 'auth.validation.signupCodeRequired' });
    const name = username.trim();
    setBusy(true);
    try {
      const { cognitoConfirmSignUp } = await import('../../core/auth/cognitoConfirmSignUp');
      await cognitoConfirmSignUp(name, code);
    } catch (failure) {
      fail(signupFailureMessage(failure));
      setBusy(false);
      return;
    }
    confirmedRef.current = true;
    setStage(null);
    setCode('');
    await login(name, newPassword);
    setBusy(false);
    onConfirmed();
  };

  const resend = async () => {
    clearMessages();
    try {
      const { cognitoResendCode } = await import('../../core/auth/cognitoResendCode');
      await cognitoResendCode(username.trim());
      setResendSeconds(RESEND_WAIT_SECONDS);
      notify('auth.notices.signupCodeResent', { email: email.trim() });
    } catch (failure) {
      fail(signupFailureMessage(failure));
    }
  };

  const reset = () => {
    setStage(null);
    setCode('');
    setBusy(false);
  };

  return { stage, username, setUsername, email, setEmail, code, setCode, resendSeconds, busy, confirmedRef, signUp, confirm, resend, open: () => setStage('form'), reset };
}
