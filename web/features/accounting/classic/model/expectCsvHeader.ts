/**
 * Passes when the text's first line, trimmed at both ends (a byte-order mark included), is the header exactly;
 * otherwise fails with "Unexpected CSV format".
 */
export function expectCsvHeader(text: string, header: string): void {
  const firstLine = text.split(/\r?\n/, 1)[0] ?? '';
  if (firstLine.trim() !== header) throw new Error('Unexpected CSV format');
}
