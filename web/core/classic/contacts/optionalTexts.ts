import type { ClassicContactFields } from './ClassicContact';

/** The fields trimmed, those left blank absent. */
export function optionalTexts(fields: ClassicContactFields, keys: readonly (keyof ClassicContactFields)[]): Record<string, string> {
  return Object.fromEntries(keys.map((key) => [key, fields[key].trim()]).filter(([, value]) => value !== ''));
}
