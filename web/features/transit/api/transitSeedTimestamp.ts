/** Today minus the days, at 10:15 local time, as ISO text. */
export function transitSeedTimestamp(daysAgo: number, now = new Date()): string {
  const day = new Date(now.getFullYear(), now.getMonth(), now.getDate() - daysAgo, 10, 15, 0, 0);
  return day.toISOString();
}
