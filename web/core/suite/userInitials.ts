/** The upper-cased first letters of the name's first two words; "QMH" for a name without any. */
export function userInitials(name: string): string {
  const initials = name
    .trim()
    .split(/\s+/)
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => word[0].toUpperCase())
    .join('');
  return initials || 'QMH';
}
