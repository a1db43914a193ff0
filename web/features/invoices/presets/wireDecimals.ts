/** A rate rounded to three decimals, halves up, as decimal text without trailing zeros: 6 gives "6", 8.1234 "8.123". */
export function rateText(rate: number): string {
  return String(roundRate(rate));
}

export function roundRate(rate: number): number {
  return Math.round((rate + Number.EPSILON) * 1000) / 1000;
}

/** A price with exactly two decimals: 49 gives "49.00". */
export function priceText(price: number): string {
  return (Math.round((price + Number.EPSILON) * 100) / 100).toFixed(2);
}
