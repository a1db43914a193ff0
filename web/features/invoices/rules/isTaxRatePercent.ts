/** A tax rate in percent that an invoice and a tax zone may carry: 0 to 100, both included. */
export function isTaxRatePercent(rate: number): boolean {
  return Number.isFinite(rate) && rate >= 0 && rate <= 100;
}
