/** The upper-cased first characters of the name's first two blank-separated words; the fallback for a name without any. */
export function initials(name: string, fallback = ''): string {
  const letters = name
    .trim()
    .split(/\s+/)
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => word[0].toUpperCase())
    .join('');
  return letters || fallback;
}
