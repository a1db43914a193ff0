/** The brand mark's letters: the first character of each of the first two words, upper-cased. */
export function storefrontInitials(text: string): string {
  return text
    .split(/\s+/)
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => [...word][0]!.toUpperCase())
    .join('');
}
