/** A site's legal text for a key, trimmed; only the site's own entries count, never inherited names. */
export function legalText(legalPages: Record<string, unknown>, key: string): string {
  const text = Object.hasOwn(legalPages, key) ? legalPages[key] : undefined;
  return typeof text === 'string' ? text.trim() : '';
}

/** One paragraph per non-empty line: blank lines and single line breaks split alike. */
export const legalParagraphs = (text: string) =>
  text
    .split(/\r?\n/)
    .map((line) => line.trim())
    .filter((line) => line !== '');
