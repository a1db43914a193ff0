// Reading untrusted provider answers: texts only when strings with something in them, numbers only when finite.

export type Json = Record<string, unknown>;

export const isObject = (value: unknown): value is Json => typeof value === 'object' && value !== null && !Array.isArray(value);

export const member = (value: unknown, key: string): unknown => (isObject(value) ? value[key] : undefined);

export function textOf(value: unknown): string | undefined {
  if (typeof value !== 'string') return undefined;
  const trimmed = value.trim();
  return trimmed || undefined;
}

/** A text that may also come as a localised value, `{ Value: text }`. */
export const localisedTextOf = (value: unknown): string | undefined => textOf(value) ?? textOf(member(value, 'Value'));

export const finiteNumberOf = (value: unknown): number | undefined =>
  typeof value === 'number' && Number.isFinite(value) ? value : undefined;

export const listOf = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);

export const firstTextOf = (source: unknown, keys: readonly string[]): string | undefined => {
  for (const key of keys) {
    const text = textOf(member(source, key));
    if (text !== undefined) return text;
  }
  return undefined;
};

/** The record without the fields left undefined, so optional fields are absent rather than empty. */
export function withoutAbsent<T extends object>(record: T): T {
  return Object.fromEntries(Object.entries(record).filter(([, value]) => value !== undefined)) as T;
}

export const errorMessageOf = (failure: unknown): string => (failure instanceof Error ? failure.message : String(failure));
