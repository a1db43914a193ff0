import type { ClassicReturnRecord } from '../model/ClassicReturnRecord';

const valueOf = (value: unknown) => (value === undefined || value === null ? 0 : value);

/** What the customer paid on top for a replacement (negative: was refunded); none outside an exchange. */
export function exchangePriceDifference(record: ClassicReturnRecord): number | null {
  if (record.action_type !== 'exchange' || !record.exchange_item) return null;
  const figures = [
    valueOf(record.exchange_item.unit_price),
    valueOf(record.exchange_item.exchange_quantity),
    valueOf(record.line_item?.unit_price),
    valueOf(record.line_item?.return_quantity),
  ];
  if (figures.some((figure) => typeof figure !== 'number' || Number.isNaN(figure))) return null;
  const [newPrice, newQuantity, oldPrice, oldQuantity] = figures as number[];
  return newPrice * newQuantity - oldPrice * oldQuantity;
}
