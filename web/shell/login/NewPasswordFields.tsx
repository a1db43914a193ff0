import { Check, Circle, Lock } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { AuthField } from './AuthField';
import { PasswordInput } from './PasswordInput';

interface NewPasswordFieldsProps {
  newPassword: string;
  confirmPassword: string;
  disabled: boolean;
  autoFocus?: boolean;
  onNewPassword: (value: string) => void;
  onConfirmPassword: (value: string) => void;
  idPrefix: string;
  label?: string;
}

export function NewPasswordFields(props: NewPasswordFieldsProps) {
  const { newPassword, confirmPassword, disabled, autoFocus, onNewPassword, onConfirmPassword, idPrefix, label } = props;
  const { t } = useTranslation();
  const rules = [
    { key: 'minLength', met: newPassword.length >= 12 },
    { key: 'case', met: /[a-z]/.test(newPassword) && /[A-Z]/.test(newPassword) },
    { key: 'numberSymbol', met: /[0-9]/.test(newPassword) && /[^A-Za-z0-9]/.test(newPassword) },
    { key: 'match', met: confirmPassword !== '' && confirmPassword === newPassword },
  ];
  return (
    <>
      <AuthField id={`${idPrefix}-password`} label={label ?? t('auth.fields.newPassword')} icon={Lock}>
        <PasswordInput
          id={`${idPrefix}-password`}
          autoComplete="new-password"
          placeholder={t('auth.fields.newPasswordPlaceholder')}
          value={newPassword}
          disabled={disabled}
          autoFocus={autoFocus}
          onChange={(event) => onNewPassword(event.target.value)}
        />
      </AuthField>
      <AuthField id={`${idPrefix}-confirm`} label={t('auth.fields.confirmPassword')} icon={Lock}>
        <PasswordInput
          id={`${idPrefix}-confirm`}
          autoComplete="new-password"
          placeholder={t('auth.fields.confirmPasswordPlaceholder')}
          value={confirmPassword}
          disabled={disabled}
          onChange={(event) => onConfirmPassword(event.target.value)}
        />
      </AuthField>
      <ul className="grid grid-cols-2 gap-x-4 gap-y-1.5 text-xs">
        {rules.map(({ key, met }) => (
          <li
            key={key}
            data-met={met}
            className={`flex items-center gap-1.5 ${met ? 'text-success-dark dark:text-success' : 'text-slate-400 dark:text-slate-500'}`}
          >
            {met ? <Check size={14} aria-hidden="true" data-mark="met" /> : <Circle size={12} aria-hidden="true" data-mark="unmet" className="mx-px" />}
            {t(`auth.rules.${key}`)}
          </li>
        ))}
      </ul>
    </>
  );
}
