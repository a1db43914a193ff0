import type { ReactNode } from 'react';
import { FieldError } from '../../../core/forms/FieldError';
import type { FormState } from '../../../core/forms/useForm';

export interface ProductFieldProps<V> {
  label: string;
  required?: boolean;
  form: FormState<V>;
  name?: string;
  hint?: string;
  wide?: boolean;
  children: ReactNode;
}

/** One labelled control of the drawer, with its error, else its hint, under it. */
export function ProductField<V>({ label, required, form, name, hint, wide, children }: ProductFieldProps<V>) {
  const error = name ? form.error(name) : undefined;
  return (
    <label className={wide ? 'product-field product-field--wide' : 'product-field'}>
      <span>
        {label}
        {required && <b aria-hidden="true"> *</b>}
      </span>
      {children}
      {error !== undefined && name ? <FieldError form={form} name={name} /> : hint && (
            // Shown beside the control; kept out of its accessible name, which is the label alone.
            <small className="product-field__hint" aria-hidden="true">
              {hint}
            </small>
          )}
    </label>
  );
}
