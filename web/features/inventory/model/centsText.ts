/** Dollars as text with exactly two decimals; binary noise is cut first so 1.005 gives "1.01". */
export function centsText(amount: number): string {
  const cents = Math.round(Number((Math.abs(amount) * 100).toPrecision(15)));
  const sign = amount < 0 && cents > 0 ? '-' : '';
  return `${sign}${(cents / 100).toFixed(2)}`;
}
