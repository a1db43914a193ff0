/**
 * "TR-", a day as eight digits, "-" and the first six characters of the movement id (or of the current time in
 * base 36 when there is none), upper-cased. Right after a move the day is today's in UTC; for a past movement it
 * is the day its `created_at` names.
 */
export function receiptNumber(movementId: string | undefined, now: Date, createdAt?: string | null): string {
  const day = (createdAt === undefined ? now.toISOString() : (createdAt ?? '')).slice(0, 10).replace(/-/g, '');
  const suffix = (movementId || now.getTime().toString(36)).slice(0, 6);
  return `TR-${day}-${suffix}`.toUpperCase();
}
