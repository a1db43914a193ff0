/** The device's current calendar year and the five before it, newest first. */
export function taxYears(now: Date = new Date()): number[] {
  const year = now.getFullYear();
  return Array.from({ length: 6 }, (_, back) => year - back);
}
