import type { RepReturn, RepSale } from './RepActivity';

export const isCountedSale = (sale: RepSale): boolean => sale.status !== 'Draft' && sale.status !== 'Cancelled';

/** The part of a payment that is net revenue. */
export const saleNetShare = (sale: RepSale): number => (sale.total > 0 ? sale.netTotal / sale.total : 1);

/** A returned line valued at its invoice's net share of the subtotal, or as it is without a known invoice. */
export function returnNetValue(line: RepReturn, salesById: ReadonlyMap<string, RepSale>): number {
  const sale = line.invoiceId === undefined ? undefined : salesById.get(line.invoiceId);
  return sale && sale.subtotal > 0 ? line.amount * (sale.netTotal / sale.subtotal) : line.amount;
}

export const salesById = (sales: readonly RepSale[]): Map<string, RepSale> => new Map(sales.map((sale) => [sale.id, sale]));
