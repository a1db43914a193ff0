/** A percent as the fraction text the service keeps, at most four decimals: 7.25 gives "0.0725", 6.875 "0.0688". */
export function taxRateFraction(percent: number): string {
  return String(Math.round(percent * 100) / 10000);
}
