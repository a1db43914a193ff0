import { AlertCircle, ArrowLeft, CheckCircle2, ShieldCheck } from 'lucide-react';
import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router-dom';
import { useAuth } from '../../core/auth/useAuth';
import { LanguageButton } from '../../core/preferences/LanguageButton';
import { ThemeButton } from '../../core/preferences/ThemeButton';
import { usePreferences } from '../../core/preferences/usePreferences';
import { ProductLogo } from '../../core/ui/ProductLogo';
import { RouteLoading } from '../RouteLoading';
import { BrandColumn } from './BrandColumn';
import { ConfirmSignUpForm } from './ConfirmSignUpForm';
import { ForgotForm } from './ForgotForm';
import { localizeAuthError } from './localizeAuthError';
import { loginMode } from './loginMode';
import { NewPasswordForm } from './NewPasswordForm';
import type { PageMessage } from './PageMessage';
import { passwordRuleProblem } from './passwordRuleProblem';
import { ResetForm } from './ResetForm';
import { SignInForm } from './SignInForm';
import { SignUpForm } from './SignUpForm';
import { useSignup } from './useSignup';

const prefButton =
  'flex h-9 min-w-9 items-center justify-center rounded-lg border border-slate-300 px-2 text-sm font-semibold ' +
  'text-workspace-navy hover:bg-white/70 dark:border-slate-600 dark:text-slate-100 dark:hover:bg-white/10';

function documentIsDark(): boolean {
  return document.documentElement.getAttribute('data-theme') === 'dark';
}

export function LoginPage() {
  const auth = useAuth();
  const { isAuthenticated, isLoading, error, clearError, newPasswordRequired, pendingUsername } = auth;
  const { t, i18n } = useTranslation();
  const preferences = usePreferences();
  const navigate = useNavigate();

  const [identifier, setIdentifier] = useState('');
  const [password, setPassword] = useState('');
  const [chosenUsername, setChosenUsername] = useState('');
  const [newPassword, setNewPassword] = useState('');
  const [confirmPassword, setConfirmPassword] = useState('');
  const [resetCode, setResetCode] = useState('');
  const [resetStarted, setResetStarted] = useState(false);
  const [forgotOpen, setForgotOpen] = useState(false);
  const [pageError, setPageError] = useState<PageMessage | null>(null);
  const [notice, setNotice] = useState<{ key: string; values?: Record<string, string> } | null>(null);

  // The identity provider's library comes after the form is on screen, before anybody can submit it.
  useEffect(() => {
    void import('../../core/auth/cognitoSignIn');
  }, []);

  const clearMessages = () => {
    setPageError(null);
    setNotice(null);
    clearError();
  };
  // Typing in any form but the sign-in form clears the page's own error.
  const typed = (set: (value: string) => void) => (value: string) => {
    set(value);
    setPageError(null);
  };
  const fail = (key: string) => setPageError({ key });
  const signup = useSignup({
    newPassword,
    confirmPassword,
    clearMessages,
    fail: setPageError,
    notify: (key, values) => setNotice({ key, values }),
    login: auth.login,
    onConfirmed: () => navigate('/onboarding'),
  });
  const mode = loginMode({ newPasswordRequired, signupStage: signup.stage, resetStarted, forgotOpen });

  useEffect(() => {
    if (isAuthenticated && !signup.confirmedRef.current) navigate('/dashboard');
  }, [isAuthenticated, navigate, signup.confirmedRef]);

  const signIn = () => {
    clearMessages();
    const name = identifier.trim();
    if (name && password) void auth.login(name, password);
  };

  const sendResetCode = async () => {
    clearMessages();
    const name = identifier.trim();
    if (!name) return fail('auth.validation.usernameRequired');
    try {
      await auth.requestPasswordReset(name);
    } catch {
      return; // The provider shows its error.
    }
    setResetStarted(true);
    setNotice({ key: 'auth.notices.resetCodeSent' });
  };

  const resetPassword = async () => {
    clearMessages();
    const name = identifier.trim();
    if (!name) return fail('auth.validation.usernameRequired');
    if (!resetCode.trim()) return fail('auth.validation.resetCodeRequired');
    const problem = passwordRuleProblem(newPassword, confirmPassword);
    if (problem) return fail(problem);
    try {
      await auth.confirmPasswordReset(name, resetCode.trim(), newPassword);
    } catch {
      return;
    }
    setResetStarted(false);
    setForgotOpen(false);
    setResetCode('');
    setPassword('');
    setNewPassword('');
    setConfirmPassword('');
    setNotice({ key: 'auth.notices.passwordUpdated' });
  };

  const setChallengePassword = () => {
    clearMessages();
    const problem = passwordRuleProblem(newPassword, confirmPassword);
    if (problem) return fail(problem);
    void auth.completeNewPassword(newPassword, chosenUsername);
  };

  const openForgot = () => {
    clearMessages();
    setForgotOpen(true);
  };
  const openSignup = () => {
    clearMessages();
    setNewPassword('');
    setConfirmPassword('');
    signup.open();
  };
  const backToSignIn = () => {
    clearMessages();
    signup.reset();
    setResetCode('');
    setNewPassword('');
    setConfirmPassword('');
    setResetStarted(false);
    setForgotOpen(false);
  };

  const language = i18n.resolvedLanguage ?? i18n.language;
  let errorText: string | null = null;
  if (pageError && 'key' in pageError) errorText = t(pageError.key);
  else if (pageError) errorText = localizeAuthError(pageError.providerMessage, t, language);
  else if (error?.message) errorText = localizeAuthError(error.message, t, language);
  const noticeText = !errorText && notice ? t(notice.key, notice.values) : null;

  const dark = preferences ? preferences.theme === 'dark' : documentIsDark();

  // A signed-in visitor is on the way to the dashboard: the form would only flash.
  if (isAuthenticated && !signup.confirmedRef.current) return <RouteLoading />;

  return (
    <div
      data-testid="login-page"
      data-theme={dark ? 'dark' : 'light'}
      className="grid min-h-screen bg-workspace-surface text-workspace-navy lg:grid-cols-[1.05fr_1fr] dark:bg-workspace-navy dark:text-slate-100"
    >
      <BrandColumn />
      <main className="flex flex-col items-center justify-center px-6 py-10">
        <div className="flex w-full max-w-[420px] flex-col gap-6">
          <div role="group" aria-label={t('auth.displayControls')} className="flex justify-end gap-2">
            <LanguageButton className={prefButton} />
            <ThemeButton className={prefButton} />
          </div>
          <ProductLogo onDark={dark} className="h-8 w-auto self-start lg:hidden" />
          <div className="flex flex-col gap-2">
            {mode !== 'signin' && mode !== 'newPassword' && (
              <button
                type="button"
                onClick={backToSignIn}
                disabled={isLoading}
                className="mb-2 flex items-center gap-1.5 self-start text-sm font-medium text-slate-500 hover:text-workspace-navy disabled:opacity-50 dark:text-slate-400 dark:hover:text-slate-100"
              >
                <ArrowLeft size={16} aria-hidden="true" />
                {t('auth.actions.backToSignIn')}
              </button>
            )}
            <h1 className="text-3xl font-bold tracking-tight">{t(`auth.modes.${mode}.title`)}</h1>
            <p className="text-sm text-slate-500 dark:text-slate-400">{t(`auth.modes.${mode}.subtitle`)}</p>
          </div>
          {errorText && (
            <div role="alert" className="flex items-start gap-2 rounded-lg border border-error/30 bg-error/10 p-3 text-sm text-red-700 dark:text-red-300">
              <AlertCircle size={16} className="mt-0.5 shrink-0" aria-hidden="true" />
              <span>{errorText}</span>
            </div>
          )}
          {noticeText && (
            <div role="status" className="flex items-start gap-2 rounded-lg border border-success-dark/30 bg-success/10 p-3 text-sm text-emerald-800 dark:text-emerald-200">
              <CheckCircle2 size={16} className="mt-0.5 shrink-0" aria-hidden="true" />
              <span>{noticeText}</span>
            </div>
          )}
          {mode === 'signin' && (
            <SignInForm
              identifier={identifier}
              password={password}
              isLoading={isLoading}
              onIdentifier={setIdentifier}
              onPassword={setPassword}
              onForgot={openForgot}
              onSubmit={signIn}
            />
          )}
          {mode === 'forgot' && (
            <ForgotForm identifier={identifier} isLoading={isLoading} onIdentifier={typed(setIdentifier)} onSubmit={() => void sendResetCode()} />
          )}
          {mode === 'reset' && (
            <ResetForm
              identifier={identifier}
              resetCode={resetCode}
              newPassword={newPassword}
              confirmPassword={confirmPassword}
              isLoading={isLoading}
              onIdentifier={typed(setIdentifier)}
              onResetCode={typed(setResetCode)}
              onNewPassword={typed(setNewPassword)}
              onConfirmPassword={typed(setConfirmPassword)}
              onSubmit={() => void resetPassword()}
            />
          )}
          {mode === 'newPassword' && (
            <NewPasswordForm
              chosenUsername={chosenUsername}
              pendingUsername={pendingUsername}
              newPassword={newPassword}
              confirmPassword={confirmPassword}
              isLoading={isLoading}
              onChosenUsername={typed(setChosenUsername)}
              onNewPassword={typed(setNewPassword)}
              onConfirmPassword={typed(setConfirmPassword)}
              onSubmit={setChallengePassword}
            />
          )}
          {mode === 'signup' && (
            <SignUpForm
              username={signup.username}
              email={signup.email}
              newPassword={newPassword}
              confirmPassword={confirmPassword}
              busy={signup.busy}
              onUsername={typed(signup.setUsername)}
              onEmail={typed(signup.setEmail)}
              onNewPassword={typed(setNewPassword)}
              onConfirmPassword={typed(setConfirmPassword)}
              onSubmit={() => void signup.signUp()}
            />
          )}
          {mode === 'confirmSignup' && (
            <ConfirmSignUpForm
              code={signup.code}
              busy={signup.busy}
              resendSeconds={signup.resendSeconds}
              onCode={typed(signup.setCode)}
              onResend={() => void signup.resend()}
              onSubmit={() => void signup.confirm()}
            />
          )}
          {mode === 'signin' && (
            <p className="text-center text-sm text-slate-500 dark:text-slate-400">
              {t('auth.newHere')}{' '}
              <button type="button" onClick={openSignup} className="font-semibold text-accent-teal hover:underline">
                {t('auth.actions.createAnAccount')}
              </button>
            </p>
          )}
          <p className="flex items-center justify-center gap-1.5 text-xs text-slate-400 dark:text-slate-500">
            <ShieldCheck size={14} aria-hidden="true" />
            {t('auth.secured')}
          </p>
        </div>
      </main>
    </div>
  );
}
