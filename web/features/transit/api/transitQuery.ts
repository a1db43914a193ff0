/** The query string of the set entries (not empty, null or missing) in their order; "" when none is set. */
export function transitQuery(entries: Record<string, string | null | undefined>): string {
  const set = Object.entries(entries).filter((entry): entry is [string, string] => entry[1] !== undefined && entry[1] !== null && entry[1] !== '');
  const text = new URLSearchParams(set).toString();
  return text ? `?${text}` : '';
}
