/** Dollars from a number or a decimal text (its leading number); anything not finite is no amount. */
export function parseMoney(value: number | string | null | undefined): number | undefined {
  if (value === null || value === undefined) return undefined;
  const amount = typeof value === 'number' ? value : Number.parseFloat(value);
  return Number.isFinite(amount) ? amount : undefined;
}
