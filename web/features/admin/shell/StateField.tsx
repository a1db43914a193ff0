import { useId } from 'react';
import type { FieldAttributes } from '../../../core/forms/useForm';
import { US_STATE_OPTIONS } from '../../../core/reference/usStateOptions';
import { Combobox } from '../../../core/ui/Combobox';

const STATE_OPTIONS = [...US_STATE_OPTIONS];

interface StateFieldProps {
  label: string;
  value: string;
  onChange: (code: string) => void;
  placeholder: string;
  fieldProps?: FieldAttributes;
  error?: { id: string; message?: string };
}

/** A US state chosen by typing its name or code; the value is the two-letter code. */
export function StateField({ label, value, onChange, placeholder, fieldProps, error }: StateFieldProps) {
  const id = useId();
  return (
    <div className="adm-field">
      <label htmlFor={id}>{label}</label>
      <Combobox id={id} className="adm-input" options={STATE_OPTIONS} value={value} onChange={onChange} placeholder={placeholder} {...fieldProps} />
      {error?.message && (
        <small id={error.id} className="adm-field-error">
          {error.message}
        </small>
      )}
    </div>
  );
}
