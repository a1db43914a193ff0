/** Cents as the local stores keep them: plain half-up rounding of the binary value. */
export function roundCents(value: number): number {
  return Math.round(value * 100) / 100;
}
