const DATE_ONLY = /^(\d{4})-(\d{2})-(\d{2})$/;

/** Year, month (1-12) and day of a "YYYY-MM-DD" text (blanks around it allowed), or null. */
export function dateOnlyParts(value: unknown): [number, number, number] | null {
  if (typeof value !== 'string') return null;
  const match = DATE_ONLY.exec(value.trim());
  return match ? [Number(match[1]), Number(match[2]), Number(match[3])] : null;
}
