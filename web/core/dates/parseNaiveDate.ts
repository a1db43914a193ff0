const DASH = 45;

/**
 * Local midnight of a calendar day written without a zone ("YYYY-MM-DD"); a full timestamp gives the
 * local day of that instant.
 */
export function parseNaiveDate(text: string): Date {
  if (text.length > 10) {
    const instant = new Date(text);
    if (!Number.isNaN(instant.getTime())) return new Date(instant.getFullYear(), instant.getMonth(), instant.getDate());
  }
  // The wire's own form, read without the arrays a split makes: a list's rules read thousands of these per view.
  if (text.charCodeAt(4) === DASH && text.charCodeAt(7) === DASH) return new Date(+text.slice(0, 4), +text.slice(5, 7) - 1, +text.slice(8, 10));
  const [year, month, day] = text.slice(0, 10).split('-').map(Number);
  return new Date(year, month - 1, day);
}
