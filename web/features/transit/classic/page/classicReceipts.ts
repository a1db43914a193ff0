import type { ClassicTransitMovement } from '../../model/ClassicTransitMovement';
import type { TransitReceipt } from '../../model/TransitReceipt';
import { receiptNumber } from '../../receipt/receiptNumber';

interface ReceiptEnds {
  from: string;
  to: string;
  productName: string;
}

function receiptOf(movement: ClassicTransitMovement, number: string, ends: ReceiptEnds, now: Date): TransitReceipt {
  return {
    receipt_number: number,
    date: movement.created_at || now.toISOString(),
    from_location: ends.from,
    to_location: ends.to,
    items: [{ product_id: movement.product_id, product_name: ends.productName, quantity: movement.quantity, unit_cost: 0 }],
  };
}

/** The receipt offered right after a move between locations: numbered with today's UTC day. */
export function receiptAfterMove(movement: ClassicTransitMovement, ends: ReceiptEnds, now: Date): TransitReceipt {
  return receiptOf(movement, receiptNumber(movement.movement_id, now), ends, now);
}

/** The receipt of a past movement: numbered with the day it names, signed by its actor. */
export function receiptOfMovement(movement: ClassicTransitMovement, ends: ReceiptEnds, now: Date): TransitReceipt {
  return { ...receiptOf(movement, receiptNumber(movement.movement_id, now, movement.created_at), ends, now), prepared_by: movement.actor };
}
