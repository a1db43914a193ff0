const pad = (value: number) => String(value).padStart(2, '0');

/** A timestamp as a date-and-time field shows it, in the machine's local time to the minute. */
export function toLocalDateTimeField(timestamp: string | undefined): string {
  const date = new Date(timestamp ?? '');
  if (!timestamp || Number.isNaN(date.getTime())) return '';
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}T${pad(date.getHours())}:${pad(date.getMinutes())}`;
}

/** The field read as local time, as an ISO 8601 timestamp; none for an empty field. */
export function fromLocalDateTimeField(field: string): string | undefined {
  if (!field) return undefined;
  const date = new Date(field);
  return Number.isNaN(date.getTime()) ? undefined : date.toISOString();
}
