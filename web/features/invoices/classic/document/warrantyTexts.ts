const years = (count: number, word: string) => `${count} ${word}${count === 1 ? '' : 's'}`;

/** The coverage headline and the extended row's value; y is the extended years, 0 for none. */
export function warrantyTexts(extendedYears: number | null | undefined) {
  const y = extendedYears ?? 0;
  return {
    coverage: y > 0 ? `${years(y, 'Year')} + 1 Month` : '1 Month',
    extendedRow: y > 0 ? years(y, 'year') : null,
  };
}
