/**
 * "TR-", today's date in UTC as eight digits, "-" and the first six characters of the movement id (or of the
 * current time in base 36 when there is none), upper-cased.
 */
export function receiptNumber(movementId: string | undefined, now: Date): string {
  const day = now.toISOString().slice(0, 10).replace(/-/g, '');
  const suffix = (movementId || now.getTime().toString(36)).slice(0, 6);
  return `TR-${day}-${suffix}`.toUpperCase();
}
