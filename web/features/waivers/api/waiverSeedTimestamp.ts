/** The local day `daysAgo` days before `now` at the given local time, as ISO text. */
export function waiverSeedTimestamp(now: Date, daysAgo: number, hours: number, minutes: number): string {
  return new Date(now.getFullYear(), now.getMonth(), now.getDate() - daysAgo, hours, minutes, 0, 0).toISOString();
}
