/** Truncated toward zero and at least 0; what is not a finite number counts 0. */
export function wholeCount(value: number | undefined): number {
  return value !== undefined && Number.isFinite(value) ? Math.max(0, Math.trunc(value)) : 0;
}
