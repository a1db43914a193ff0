/** A quantity held to the stock, when the stock is known and above 0. */
export function clampToAvailable(quantity: number, available: number | undefined): number {
  if (available === undefined || !(available > 0)) return quantity;
  return Math.min(quantity, available);
}
