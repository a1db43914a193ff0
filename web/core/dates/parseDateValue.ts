import { dateOnlyParts } from './dateOnly';

const isValid = (date: Date) => !Number.isNaN(date.getTime());

/**
 * A date object for a date, text or number; null for nothing or an invalid value.
 * Date-only texts become local noon, so no zone shift can move them to another day.
 */
export function parseDateValue(value: unknown): Date | null {
  if (value === null || value === undefined || value === '') return null;
  if (value instanceof Date) return isValid(value) ? value : null;
  const parts = dateOnlyParts(value);
  if (parts) {
    const [year, month, day] = parts;
    const date = new Date(year, month - 1, day, 12, 0, 0);
    // The platform rolls 2025-02-30 over into March; such a day does not exist.
    const exists = date.getFullYear() === year && date.getMonth() === month - 1 && date.getDate() === day;
    return exists ? date : null;
  }
  const date = new Date(value as string | number);
  return isValid(date) ? date : null;
}
