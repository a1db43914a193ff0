import { User } from 'lucide-react';
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { AuthField } from './AuthField';
import { authInputClass } from './authInputClass';

interface IdentifierInputProps {
  value: string;
  disabled: boolean;
  autoFocus: boolean;
  onChange: (value: string) => void;
}

/** "Username or email" of the sign-in, forgot and reset forms. */
export function IdentifierInput({ value, disabled, autoFocus, onChange }: IdentifierInputProps): ReactNode {
  const { t } = useTranslation();
  return (
    <AuthField id="username" label={t('auth.fields.username')} icon={User}>
      <input
        id="username"
        autoComplete="username"
        autoFocus={autoFocus}
        placeholder={t('auth.fields.emailPlaceholder')}
        value={value}
        disabled={disabled}
        onChange={(event) => onChange(event.target.value)}
        className={authInputClass}
      />
    </AuthField>
  );
}
