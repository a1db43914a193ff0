/**
 * Fixed point with two decimals, halves away from zero (0.125 gives 0.13, -0.125 gives -0.13). The scaled value
 * is read back at 15 digits first, so a typed 1.005 (stored as 1.00499…) still counts as a half.
 */
export function csvAmount(value: number): string {
  const cents = Math.floor(Number((Math.abs(value) * 100).toPrecision(15)) + 0.5);
  const sign = value < 0 && cents > 0 ? '-' : '';
  return `${sign}${Math.floor(cents / 100)}.${String(cents % 100).padStart(2, '0')}`;
}
