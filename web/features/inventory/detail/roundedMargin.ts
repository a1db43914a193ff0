/** Nearest whole percent, halves away from zero, so -12.5 reads -13 as 12.5 reads 13. */
export function roundedMargin(percent: number): number {
  return Math.sign(percent) * Math.round(Math.abs(percent));
}
