/** Each word's first character raised in the locale's way, the rest as it was; single blanks between words. */
export function titleCase(text: string): string {
  return text
    .trim()
    .split(/\s+/)
    .filter(Boolean)
    .map((word) => {
      const [first = '', ...rest] = Array.from(word);
      return first.toLocaleUpperCase() + rest.join('');
    })
    .join(' ');
}
