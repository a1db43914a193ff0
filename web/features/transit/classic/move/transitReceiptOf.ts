import type { TransitReceipt } from '../../model/TransitReceipt';
import type { MoveResult } from './MoveResult';

/** The receipt record of a move out of the store's stock. */
export function transitReceiptOf(move: MoveResult, number: string, now: Date): TransitReceipt {
  return {
    receipt_number: number,
    date: move.createdAt || now.toISOString(),
    from_location: 'Inventory',
    to_location: move.locationName,
    items: [{ product_id: move.productId, product_name: move.productName, quantity: move.quantity, unit_cost: 0 }],
  };
}
