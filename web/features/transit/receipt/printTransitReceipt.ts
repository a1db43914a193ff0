import { isDesktopHost } from '../../../core/host/hostBridge';
import { joinPath } from '../../../core/host/joinPath';
import { printPdf } from '../../../core/host/nativeCommands';
import { openPath } from '../../../core/host/openPath';
import { tempDir } from '../../../core/host/tempDir';
import { writeFile } from '../../../core/host/writeFile';
import type { TransitReceipt } from '../model/TransitReceipt';
import { loadTransitReceiptModule } from './loadTransitReceiptModule';
import { receiptFileName } from './receiptFileName';

/**
 * Inside the host the receipt goes to the temporary folder and the host's printing, or opens in the default
 * application when printing refuses; in a browser it opens in a new tab.
 */
export async function printTransitReceipt(receipt: TransitReceipt): Promise<void> {
  const receipts = await loadTransitReceiptModule();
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
