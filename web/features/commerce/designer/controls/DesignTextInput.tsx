import type { InputHTMLAttributes } from 'react';

interface DesignTextInputProps {
  value: string;
  onChange: (text: string) => void;
  type?: InputHTMLAttributes<HTMLInputElement>['type'];
  maxLength?: number;
  placeholder?: string;
  disabled?: boolean;
  label?: string;
  autoFocus?: boolean;
  onKeyDown?: InputHTMLAttributes<HTMLInputElement>['onKeyDown'];
}

/** A text field reporting every change as the new text; spell checking only for plain text. */
export function DesignTextInput({ value, onChange, type = 'text', maxLength, placeholder, disabled, label, autoFocus, onKeyDown }: DesignTextInputProps) {
  return (
    <input
      type={type}
      value={value}
      maxLength={maxLength}
      placeholder={placeholder}
      disabled={disabled}
      aria-label={label}
      autoFocus={autoFocus}
      spellCheck={type === 'text'}
      onKeyDown={onKeyDown}
      onChange={(event) => onChange(event.target.value)}
    />
  );
}
