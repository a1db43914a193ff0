/** A typed count, floored and kept within 0 .. available; anything not a number gives 0. */
export function clampLabelCount(typed: string, available: number): number {
  const value = Math.floor(Number(typed));
  if (typed.trim() === '' || !Number.isFinite(value)) return 0;
  return Math.min(Math.max(value, 0), available);
}
