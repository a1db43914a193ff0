import type { FieldErrors } from './fieldErrors';

export function firstError(errors: FieldErrors): string | null {
  const first = Object.values(errors)[0];
  return first === undefined ? null : first;
}
