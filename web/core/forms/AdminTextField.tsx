import { useId, type InputHTMLAttributes, type ReactNode } from 'react';

interface AdminTextFieldProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  placeholder?: string;
  wide?: boolean;
  autoFocus?: boolean;
  maxLength?: number;
  /** Further attributes of the input (its type, autocompletion, validation marks...). */
  inputProps?: Omit<InputHTMLAttributes<HTMLInputElement>, 'id' | 'value' | 'onChange'>;
  /** What stands under the input: its message and hint. */
  below?: ReactNode;
}

export function AdminTextField({ label, value, onChange, placeholder, wide, autoFocus, maxLength, inputProps, below }: AdminTextFieldProps) {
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
        {...inputProps}
        onChange={(event) => onChange(event.target.value)}
      />
      {below}
    </div>
  );
}
