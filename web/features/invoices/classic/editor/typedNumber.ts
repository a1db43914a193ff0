/** An entry of a price-like field: emptied stays empty, else the number (0 when not a number). */
export function typedNumber(value: string): number | '' {
  if (value === '') return '';
  const number = Number(value);
  return Number.isFinite(number) ? number : 0;
}
