/** Paragraphs at blank lines (LF or CRLF); a single line break inside one reads as a space. */
export function splitParagraphs(text: string): string[] {
  return text
    .split(/(?:\r?\n){2,}/)
    .map((part) => part.replace(/\s*\r?\n\s*/g, ' ').trim())
    .filter((part) => part !== '');
}
