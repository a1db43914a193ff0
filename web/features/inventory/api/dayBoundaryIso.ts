/** The start or the end of a local day YYYY-MM-DD as a UTC timestamp, so a range covers whole local days. */
export function dayBoundaryIso(day: string, edge: 'start' | 'end'): string {
  const [year, month, date] = day.split('-').map(Number);
  const local = edge === 'start' ? new Date(year, month - 1, date, 0, 0, 0, 0) : new Date(year, month - 1, date, 23, 59, 59, 999);
  return local.toISOString();
}
