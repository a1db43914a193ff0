import type { FormEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { AuthSubmitButton } from './AuthSubmitButton';
import { CodeInput } from './CodeInput';

interface ConfirmSignUpFormProps {
  code: string;
  busy: boolean;
  resendSeconds: number;
  onCode: (value: string) => void;
  onResend: () => void;
  onSubmit: () => void;
}

export function ConfirmSignUpForm({ code, busy, resendSeconds, onCode, onResend, onSubmit }: ConfirmSignUpFormProps) {
  const { t } = useTranslation();
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onSubmit();
  };
  const waiting = resendSeconds > 0;
  return (
    <form onSubmit={submit} className="flex flex-col gap-4">
      <CodeInput id="signup-code" value={code} disabled={busy} onChange={onCode} />
      <AuthSubmitButton
        loading={busy}
        disabled={code.length !== 6}
        label={t('auth.actions.confirmEmail')}
        loadingLabel={t('auth.actions.confirming')}
      />
      <p className="text-center text-sm text-slate-500 dark:text-slate-400">
        {t('auth.signup.didntGetIt')}{' '}
        <button
          type="button"
          onClick={onResend}
          disabled={waiting || busy}
          className="font-medium text-accent-teal hover:underline disabled:cursor-not-allowed disabled:text-slate-400 disabled:no-underline"
        >
          {waiting ? t('auth.actions.resendCodeIn', { count: resendSeconds }) : t('auth.actions.resendCode')}
        </button>
      </p>
    </form>
  );
}
