import type { z } from 'zod';
import type { FieldErrors } from './fieldErrors';

/** The first message per field of a failed parse; issues about the whole value are dropped. */
export function schemaErrors(schema: z.ZodType, value: unknown): FieldErrors {
  const result = schema.safeParse(value);
  const errors: FieldErrors = {};
  if (result.success) return errors;
  for (const issue of result.error.issues) {
    const path = issue.path.map(String).join('.');
    if (path !== '' && !(path in errors)) errors[path] = issue.message;
  }
  return errors;
}
