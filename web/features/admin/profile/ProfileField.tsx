import { useId } from 'react';
import type { FieldAttributes } from '../../../core/forms/useForm';

interface ProfileFieldProps {
  label: string;
  hint?: string;
  value: string;
  onChange: (value: string) => void;
  wide?: boolean;
  type?: string;
  autoComplete?: string;
  maxLength?: number;
  readOnly?: boolean;
  fieldProps?: FieldAttributes;
  error?: { id: string; message?: string };
}

export function ProfileField({ label, hint, value, onChange, wide, type = 'text', autoComplete, maxLength, readOnly, fieldProps, error }: ProfileFieldProps) {
  const id = useId();
  const hintId = hint ? `${id}-hint` : undefined;
  const describedBy = [fieldProps?.['aria-describedby'], hintId].filter(Boolean).join(' ') || undefined;
  return (
    <div className={wide ? 'adm-field adm-field--wide' : 'adm-field'}>
      <label htmlFor={id}>{label}</label>
      <input
        id={id}
        className="adm-input"
        type={type}
        value={value}
        autoComplete={autoComplete}
        maxLength={maxLength}
        readOnly={readOnly}
        {...fieldProps}
        aria-describedby={describedBy}
        onChange={(event) => onChange(event.target.value)}
      />
      {error?.message && (
        <small id={error.id} className="adm-field-error">
          {error.message}
        </small>
      )}
      {hint && (
        <small id={hintId} className="adm-field-hint">
          {hint}
        </small>
      )}
    </div>
  );
}
