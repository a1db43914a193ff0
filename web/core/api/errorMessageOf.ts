const UNKNOWN = 'An unknown error occurred';

function nonBlankText(value: unknown): value is string {
  return typeof value === 'string' && value.trim() !== '';
}

export function errorMessageOf(value: unknown): string {
  if (value instanceof Error && value.message) return value.message;
  if (nonBlankText(value)) return value;
  if (value !== null && typeof value === 'object') {
    const record = value as { message?: unknown; code?: unknown };
    if (nonBlankText(record.message)) return record.message;
    if (nonBlankText(record.code)) return record.code;
  }
  return UNKNOWN;
}
