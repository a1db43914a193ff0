/** Serials split at blanks, line breaks and commas; empty pieces dropped, repeats removed, first kept. */
export function parseSerialList(text: string): string[] {
  return [...new Set(text.split(/[\s,]+/).filter((piece) => piece !== ''))];
}
