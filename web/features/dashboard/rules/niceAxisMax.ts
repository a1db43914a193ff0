const STEPS = [1, 2, 2.5, 5, 10];

/** The chart's axis top: the first of 1, 2, 2.5, 5 and 10 times the value's power of ten that reaches it. */
export function niceAxisMax(value: number): number {
  if (!(value > 0)) return 100;
  const power = 10 ** Math.floor(Math.log10(value));
  return STEPS.map((step) => step * power).find((top) => top >= value) ?? 10 * power;
}
