const ZONELESS_TIMESTAMP = /^\d{4}-\d{2}-\d{2}[T ]\d{2}:\d{2}(:\d{2}(\.\d+)?)?$/;

/** The server writes UTC timestamps without a zone; mark them so the platform does not read them as local. */
export function normalizeUtcTimestamp<T>(value: T): T | string {
  if (typeof value !== 'string') return value;
  const trimmed = value.trim();
  return ZONELESS_TIMESTAMP.test(trimmed) ? `${trimmed.replace(' ', 'T')}Z` : value;
}
