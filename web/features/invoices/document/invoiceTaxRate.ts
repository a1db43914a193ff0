/** The tax as a percentage of the subtotal with two decimals, from the amounts rather than a stored rate. */
export function invoiceTaxRate(tax: number, subtotal: number): string {
  return subtotal === 0 ? '0.00' : ((tax / subtotal) * 100).toFixed(2);
}
