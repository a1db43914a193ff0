import { Lock } from 'lucide-react';
import type { FormEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { AuthField } from './AuthField';
import { AuthSubmitButton } from './AuthSubmitButton';
import { IdentifierInput } from './IdentifierInput';
import { PasswordInput } from './PasswordInput';

interface SignInFormProps {
  identifier: string;
  password: string;
  isLoading: boolean;
  onIdentifier: (value: string) => void;
  onPassword: (value: string) => void;
  onForgot: () => void;
  onSubmit: () => void;
}

export function SignInForm({ identifier, password, isLoading, onIdentifier, onPassword, onForgot, onSubmit }: SignInFormProps) {
  const { t } = useTranslation();
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onSubmit();
  };
  return (
    <form onSubmit={submit} className="flex flex-col gap-4">
      <IdentifierInput value={identifier} disabled={isLoading} autoFocus onChange={onIdentifier} />
      <AuthField
        id="password"
        label={t('auth.fields.password')}
        icon={Lock}
        action={
          <button type="button" onClick={onForgot} className="text-sm font-medium text-accent-teal hover:underline">
            {t('auth.actions.forgotPassword')}
          </button>
        }
      >
        <PasswordInput
          id="password"
          autoComplete="current-password"
          placeholder={t('auth.fields.passwordPlaceholder')}
          value={password}
          disabled={isLoading}
          onChange={(event) => onPassword(event.target.value)}
        />
      </AuthField>
      <AuthSubmitButton
        loading={isLoading}
        disabled={!identifier.trim() || !password}
        label={t('auth.actions.signIn')}
        loadingLabel={t('auth.actions.signingIn')}
      />
    </form>
  );
}
