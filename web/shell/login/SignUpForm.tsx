import { Mail, User } from 'lucide-react';
import type { FormEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { AuthField } from './AuthField';
import { authInputClass } from './authInputClass';
import { AuthSubmitButton } from './AuthSubmitButton';
import { NewPasswordFields } from './NewPasswordFields';

interface SignUpFormProps {
  username: string;
  email: string;
  newPassword: string;
  confirmPassword: string;
  busy: boolean;
  onUsername: (value: string) => void;
  onEmail: (value: string) => void;
  onNewPassword: (value: string) => void;
  onConfirmPassword: (value: string) => void;
  onSubmit: () => void;
}

export function SignUpForm(props: SignUpFormProps) {
  const { username, email, newPassword, confirmPassword, busy, onSubmit } = props;
  const { t } = useTranslation();
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onSubmit();
  };
  return (
    <form noValidate onSubmit={submit} className="flex flex-col gap-4">
      <AuthField id="signup-username" label={t('auth.fields.signupUsername')} icon={User}>
        <input
          id="signup-username"
          autoComplete="username"
          autoFocus
          placeholder={t('auth.fields.signupUsernamePlaceholder')}
          value={username}
          disabled={busy}
          onChange={(event) => props.onUsername(event.target.value)}
          className={authInputClass}
        />
      </AuthField>
      <AuthField id="signup-email" label={t('auth.fields.workEmail')} icon={Mail}>
        <input
          id="signup-email"
          type="email"
          autoComplete="email"
          placeholder={t('auth.fields.emailPlaceholder')}
          value={email}
          disabled={busy}
          onChange={(event) => props.onEmail(event.target.value)}
          className={authInputClass}
        />
      </AuthField>
      <NewPasswordFields
        idPrefix="signup"
        label={t('auth.fields.password')}
        newPassword={newPassword}
        confirmPassword={confirmPassword}
        disabled={busy}
        onNewPassword={props.onNewPassword}
        onConfirmPassword={props.onConfirmPassword}
      />
      <AuthSubmitButton
        loading={busy}
        disabled={!username.trim() || !email.trim() || !newPassword || !confirmPassword}
        label={t('auth.actions.createAccount')}
        loadingLabel={t('auth.actions.creatingAccount')}
      />
      <p className="text-center text-xs text-slate-500 dark:text-slate-400">{t('auth.signup.terms')}</p>
    </form>
  );
}
