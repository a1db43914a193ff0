/** The store address setting separates its lines with a backslash and "n"; at most three are printed. */
export function storeAddressLines(setting: string): string[] {
  return setting
    .split('\\n')
    .map((line) => line.trim())
    .filter(Boolean)
    .slice(0, 3);
}
