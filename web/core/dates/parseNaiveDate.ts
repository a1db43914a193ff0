/**
 * Local midnight of a calendar day written without a zone ("YYYY-MM-DD"); a full timestamp gives the
 * local day of that instant.
 */
export function parseNaiveDate(text: string): Date {
  if (text.length > 10) {
    const instant = new Date(text);
    if (!Number.isNaN(instant.getTime())) return new Date(instant.getFullYear(), instant.getMonth(), instant.getDate());
  }
  const [year, month, day] = text.slice(0, 10).split('-').map(Number);
  return new Date(year, month - 1, day);
}
