import type { FieldErrors } from './fieldErrors';

/** One map from several; for a field in more than one, the earliest map's message wins. */
export function mergeErrors(...maps: FieldErrors[]): FieldErrors {
  const merged: FieldErrors = {};
  for (const map of maps) {
    for (const [field, message] of Object.entries(map)) if (!(field in merged)) merged[field] = message;
  }
  return merged;
}
