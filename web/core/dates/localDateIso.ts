const pad = (n: number) => String(n).padStart(2, '0');

/** The calendar day of a date object in the computer's own zone as YYYY-MM-DD; empty for an invalid date. */
export function localDateIso(date: Date): string {
  if (Number.isNaN(date.getTime())) return '';
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}
