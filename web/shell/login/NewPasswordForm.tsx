import { User } from 'lucide-react';
import type { FormEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { AuthField } from './AuthField';
import { authInputClass } from './authInputClass';
import { AuthSubmitButton } from './AuthSubmitButton';
import { NewPasswordFields } from './NewPasswordFields';

interface NewPasswordFormProps {
  chosenUsername: string;
  pendingUsername: string | null;
  newPassword: string;
  confirmPassword: string;
  isLoading: boolean;
  onChosenUsername: (value: string) => void;
  onNewPassword: (value: string) => void;
  onConfirmPassword: (value: string) => void;
  onSubmit: () => void;
}

export function NewPasswordForm(props: NewPasswordFormProps) {
  const { chosenUsername, pendingUsername, newPassword, confirmPassword, isLoading, onSubmit } = props;
  const { t } = useTranslation();
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onSubmit();
  };
  return (
    <form onSubmit={submit} className="flex flex-col gap-4">
      <AuthField id="new-username" label={t('auth.fields.chooseUsername')} icon={User}>
        <input
          id="new-username"
          autoComplete="username"
          placeholder={pendingUsername ?? ''}
          value={chosenUsername}
          disabled={isLoading}
          onChange={(event) => props.onChosenUsername(event.target.value)}
          className={authInputClass}
        />
      </AuthField>
      <NewPasswordFields
        idPrefix="new"
        autoFocus
        newPassword={newPassword}
        confirmPassword={confirmPassword}
        disabled={isLoading}
        onNewPassword={props.onNewPassword}
        onConfirmPassword={props.onConfirmPassword}
      />
      <AuthSubmitButton
        loading={isLoading}
        disabled={!newPassword || !confirmPassword}
        label={t('auth.actions.setNewPassword')}
        loadingLabel={t('auth.actions.settingPassword')}
      />
    </form>
  );
}
