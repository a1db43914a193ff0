import type { FormEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { AuthSubmitButton } from './AuthSubmitButton';
import { IdentifierInput } from './IdentifierInput';

interface ForgotFormProps {
  identifier: string;
  isLoading: boolean;
  onIdentifier: (value: string) => void;
  onSubmit: () => void;
}

export function ForgotForm({ identifier, isLoading, onIdentifier, onSubmit }: ForgotFormProps) {
  const { t } = useTranslation();
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onSubmit();
  };
  return (
    <form onSubmit={submit} className="flex flex-col gap-4">
      <IdentifierInput value={identifier} disabled={isLoading} autoFocus onChange={onIdentifier} />
      <AuthSubmitButton
        loading={isLoading}
        disabled={!identifier.trim()}
        label={t('auth.actions.sendResetCode')}
        loadingLabel={t('auth.actions.sendingCode')}
      />
    </form>
  );
}
