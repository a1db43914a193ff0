import type { FormState } from './useForm';

export function FieldError<V>({ form, name }: { form: FormState<V>; name: string }) {
  const message = form.error(name);
  if (message === undefined) return null;
  // The input announces the message through aria-describedby.
  return (
    <small id={form.messageId(name)} className="field-error" aria-hidden="true">
      {message}
    </small>
  );
}
