import { printTransitReceipt } from '../../receipt/printTransitReceipt';
import { receiptNumber } from '../../receipt/receiptNumber';
import type { MoveResult } from './MoveResult';
import { transitReceiptOf } from './transitReceiptOf';

/** The receipt of a move out of the store's stock, printed as the transit page prints its own. */
export async function printMoveReceipt(move: MoveResult): Promise<void> {
  const now = new Date();
  await printTransitReceipt(transitReceiptOf(move, receiptNumber(move.movementId, now), now));
}
