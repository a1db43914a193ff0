import { useId } from 'react';
import { AdminTextField } from '../../../core/forms/AdminTextField';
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

/** A profile input with the form's validation marks, described by its message and its hint. */
export function ProfileField({ label, hint, value, onChange, wide, type = 'text', autoComplete, maxLength, readOnly, fieldProps, error }: ProfileFieldProps) {
  const hintId = `${useId()}-hint`;
  const describedBy = [fieldProps?.['aria-describedby'], hint ? hintId : undefined].filter(Boolean).join(' ') || undefined;
  return (
    <AdminTextField
      label={label}
      value={value}
      onChange={onChange}
      wide={wide}
      maxLength={maxLength}
      inputProps={{ type, autoComplete, readOnly, ...fieldProps, 'aria-describedby': describedBy }}
      below={
        <>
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
        </>
      }
    />
  );
}
