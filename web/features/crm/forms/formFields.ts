import type { FormEvent } from 'react';

/** The submitted form's named fields, each text trimmed. */
export function submittedFields(event: FormEvent<HTMLFormElement>) {
  event.preventDefault();
  const data = new FormData(event.currentTarget);
  return {
    text: (name: string) => String(data.get(name) ?? '').trim(),
    checked: (name: string) => data.get(name) !== null,
  };
}
