/** Cents as request bodies carry them; the nudge makes a written 1.005 round up as a person would expect. */
export function roundWireCents(value: number): number {
  return Math.round((value + Number.EPSILON) * 100) / 100;
}
