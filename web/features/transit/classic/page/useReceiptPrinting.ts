import { useState } from 'react';
import { errorText } from '../../../../core/classic/errorText';
import type { TransitReceipt } from '../../model/TransitReceipt';
import { printTransitReceipt } from '../../receipt/printTransitReceipt';
import type { PageToasts } from '../../../../core/classic/PageToasts';

/** The pending receipt's print and one history row's print at a time. */
export function useReceiptPrinting(toasts: PageToasts) {
  const [generating, setGenerating] = useState(false);
  const [printingRowId, setPrintingRowId] = useState<string | null>(null);

  const print = async (receipt: TransitReceipt) => {
    try {
      await printTransitReceipt(receipt);
    } catch (failure) {
      toasts.showError(errorText(failure, 'Failed to generate transit receipt.'));
    }
  };

  const printPending = async (receipt: TransitReceipt) => {
    setGenerating(true);
    await print(receipt);
    setGenerating(false);
  };

  const printRow = async (movementId: string, receipt: TransitReceipt) => {
    if (printingRowId) return;
    setPrintingRowId(movementId);
    await print(receipt);
    setPrintingRowId(null);
  };

  return { generating, printingRowId, printPending, printRow };
}
