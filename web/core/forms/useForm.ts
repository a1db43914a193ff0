import { useCallback, useId, useState } from 'react';
import type { FieldErrors } from './fieldErrors';

export interface FieldAttributes {
  'data-field': string;
  'aria-invalid'?: true;
  'aria-describedby'?: string;
}

export interface FormState<V> {
  errors: FieldErrors;
  error: (name: string) => string | undefined;
  count: number;
  attempted: boolean;
  check: (values?: V) => boolean;
  reset: () => void;
  field: (name: string) => FieldAttributes;
  messageId: (name: string) => string;
}

const selectorValue = (text: string) => text.replace(/["\\]/g, (c) => `\\${c}`);

/**
 * Nothing is marked until the first submit attempt; from then on the marks follow every edit,
 * and a failed attempt moves the focus to the first field the validator reported.
 */
export function useForm<V>(validator: (values: V) => FieldErrors, values: V): FormState<V> {
  const [attempted, setAttempted] = useState(false);
  const prefix = useId();
  const errors: FieldErrors = attempted ? validator(values) : {};

  const keyOf = useCallback((name: string) => `${prefix}:${name}`, [prefix]);
  const messageId = useCallback((name: string) => `${prefix}-${name}-error`, [prefix]);

  const check = (checked: V = values): boolean => {
    setAttempted(true);
    const found = validator(checked);
    const first = Object.keys(found)[0];
    if (first === undefined) return true;
    requestAnimationFrame(() => {
      const element = document.querySelector<HTMLElement>(`[data-field="${selectorValue(keyOf(first))}"]`);
      if (!element) return;
      element.focus({ preventScroll: true });
      element.scrollIntoView({ block: 'center', behavior: 'smooth' });
    });
    return false;
  };

  return {
    errors,
    error: (name) => errors[name],
    count: Object.keys(errors).length,
    attempted,
    check,
    reset: () => setAttempted(false),
    field: (name) =>
      errors[name] !== undefined
        ? { 'data-field': keyOf(name), 'aria-invalid': true, 'aria-describedby': messageId(name) }
        : { 'data-field': keyOf(name) },
    messageId,
  };
}
