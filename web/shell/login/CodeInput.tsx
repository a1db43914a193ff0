import { KeyRound } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { AuthField } from './AuthField';
import { authInputClass } from './authInputClass';
import { digitsOnly } from './digitsOnly';

interface CodeInputProps {
  id: string;
  value: string;
  disabled: boolean;
  onChange: (code: string) => void;
}

export function CodeInput({ id, value, disabled, onChange }: CodeInputProps) {
  const { t } = useTranslation();
  return (
    <AuthField id={id} label={t('auth.fields.code')} icon={KeyRound}>
      <input
        id={id}
        inputMode="numeric"
        autoComplete="one-time-code"
        autoFocus
        maxLength={6}
        placeholder={t('auth.fields.codePlaceholder')}
        value={value}
        disabled={disabled}
        onChange={(event) => onChange(digitsOnly(event.target.value))}
        className={`${authInputClass} font-mono tracking-[0.4em]`}
      />
    </AuthField>
  );
}
