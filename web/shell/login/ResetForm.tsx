import type { FormEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { AuthSubmitButton } from './AuthSubmitButton';
import { CodeInput } from './CodeInput';
import { IdentifierInput } from './IdentifierInput';
import { NewPasswordFields } from './NewPasswordFields';

interface ResetFormProps {
  identifier: string;
  resetCode: string;
  newPassword: string;
  confirmPassword: string;
  isLoading: boolean;
  onIdentifier: (value: string) => void;
  onResetCode: (value: string) => void;
  onNewPassword: (value: string) => void;
  onConfirmPassword: (value: string) => void;
  onSubmit: () => void;
}

export function ResetForm(props: ResetFormProps) {
  const { identifier, resetCode, newPassword, confirmPassword, isLoading, onSubmit } = props;
  const { t } = useTranslation();
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onSubmit();
  };
  return (
    <form onSubmit={submit} className="flex flex-col gap-4">
      <IdentifierInput value={identifier} disabled={isLoading} autoFocus={false} onChange={props.onIdentifier} />
      <CodeInput id="reset-code" value={resetCode} disabled={isLoading} onChange={props.onResetCode} />
      <NewPasswordFields
        idPrefix="reset"
        newPassword={newPassword}
        confirmPassword={confirmPassword}
        disabled={isLoading}
        onNewPassword={props.onNewPassword}
        onConfirmPassword={props.onConfirmPassword}
      />
      <AuthSubmitButton
        loading={isLoading}
        disabled={!identifier.trim() || !resetCode.trim() || !newPassword || !confirmPassword}
        label={t('auth.actions.updatePassword')}
        loadingLabel={t('auth.actions.updatingPassword')}
      />
    </form>
  );
}
