/** "—" for nothing, else the value's plain text. */
export function activityValueText(value: unknown): string {
  if (value === null || value === undefined || value === '') return '—';
  return String(value);
}

const isStructured = (value: unknown) => value !== null && typeof value === 'object';

/** "Theme updated" for objects and lists, else "Contact phone: — → 555-0100". */
export function describeValueChange(label: string, before: unknown, after: unknown): string {
  if (isStructured(before) || isStructured(after)) return `${label} updated`;
  return `${label}: ${activityValueText(before)} → ${activityValueText(after)}`;
}
