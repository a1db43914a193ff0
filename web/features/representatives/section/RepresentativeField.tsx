import type { ReactNode } from 'react';
import { FieldError } from '../../../core/forms/FieldError';
import type { FormState } from '../../../core/forms/useForm';

interface Props<V> {
  label: string;
  form: FormState<V>;
  name: string;
  wide?: boolean;
  hint?: string | null;
  children: ReactNode;
}

export function RepresentativeField<V>({ label, form, name, wide = false, hint, children }: Props<V>) {
  return (
    <label className={`rep-field${wide ? ' wide' : ''}`}>
      <span>{label}</span>
      {children}
      {hint && <small className="rep-field-hint">{hint}</small>}
      <FieldError form={form} name={name} />
    </label>
  );
}
