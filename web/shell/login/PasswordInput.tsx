import { Eye, EyeOff } from 'lucide-react';
import { useState, type InputHTMLAttributes } from 'react';
import { useTranslation } from 'react-i18next';
import { authInputClass } from './authInputClass';

type PasswordInputProps = Omit<InputHTMLAttributes<HTMLInputElement>, 'type'>;

export function PasswordInput({ disabled, className = '', ...rest }: PasswordInputProps) {
  const { t } = useTranslation();
  const [shown, setShown] = useState(false);
  const label = t(shown ? 'auth.passwordToggle.hide' : 'auth.passwordToggle.show');
  return (
    <>
      <input {...rest} type={shown ? 'text' : 'password'} disabled={disabled} className={`${authInputClass} pr-10 ${className}`} />
      <button
        type="button"
        aria-pressed={shown}
        aria-label={label}
        title={label}
        disabled={disabled}
        onClick={() => setShown((value) => !value)}
        className="absolute top-1/2 right-2 flex h-7 w-7 -translate-y-1/2 items-center justify-center rounded-md text-slate-400 hover:text-slate-600 disabled:opacity-50 dark:hover:text-slate-200"
      >
        {shown ? <EyeOff size={16} aria-hidden="true" /> : <Eye size={16} aria-hidden="true" />}
      </button>
    </>
  );
}
