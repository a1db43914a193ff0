import { isDesktopHost } from '../../../../core/host/hostBridge';
import { joinPath } from '../../../../core/host/joinPath';
import { printPdf } from '../../../../core/host/nativeCommands';
import { openPath } from '../../../../core/host/openPath';
import { tempDir } from '../../../../core/host/tempDir';
import { writeFile } from '../../../../core/host/writeFile';
import { loadTransitReceiptModule } from '../../../logistics/transit/loadTransitReceiptModule';
import type { MoveResult } from './MoveResult';
import { receiptFileName } from './receiptFileName';
import { receiptNumber } from './receiptNumber';
import { transitReceiptOf } from './transitReceiptOf';

/**
 * Inside the host the receipt is written to the temporary folder and handed to the host's printing, or opened
 * with the default application when that fails; in a browser it opens in a new tab.
 */
export async function printMoveReceipt(move: MoveResult): Promise<void> {
  const receipts = await loadTransitReceiptModule();
  const now = new Date();
  const receipt = transitReceiptOf(move, receiptNumber(move.movementId, now), now);
  if (!isDesktopHost()) {
    window.open(URL.createObjectURL(await receipts.generateTransitReceiptPdf(receipt)), '_blank');
    return;
  }
  const bytes = await receipts.generateTransitReceiptPdfBytes(receipt);
  const path = await joinPath(await tempDir(), receiptFileName(receipt.receipt_number, Date.now()));
  await writeFile(path, bytes);
  try {
    await printPdf(path);
  } catch {
    await openPath(path);
  }
}
