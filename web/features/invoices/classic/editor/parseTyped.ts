/** A number typed into a field: 0 when empty or not a number. */
export function parseTyped(value: unknown): number {
  if (value === '' || value === null || value === undefined) return 0;
  const number = typeof value === 'number' ? value : Number(value);
  return Number.isFinite(number) ? number : 0;
}
