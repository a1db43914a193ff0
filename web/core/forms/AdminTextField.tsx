import { useId } from 'react';

interface AdminTextFieldProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  placeholder?: string;
  wide?: boolean;
  autoFocus?: boolean;
  maxLength?: number;
}

export function AdminTextField({ label, value, onChange, placeholder, wide, autoFocus, maxLength }: AdminTextFieldProps) {
  const id = useId();
  return (
    <div className={wide ? 'adm-field adm-field--wide' : 'adm-field'}>
      <label htmlFor={id}>{label}</label>
      <input
        id={id}
        className="adm-input"
        value={value}
        placeholder={placeholder}
        autoFocus={autoFocus}
        maxLength={maxLength}
        onChange={(event) => onChange(event.target.value)}
      />
    </div>
  );
}
