import { ReturnReceiptCopy } from '../receipt/ReturnReceiptCopy';
import '../../../../styles/documents/returnReceiptPrint.css';
import type { ClassicReturnReceiptRecord } from './classicReturnTypes';
import { PRIMARY_BUTTON, SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { CARD } from './classicStyles';
import { RETURN_PRINT_ROOT_ID } from './printReturnReceipts';

/** The two copies as they print: the customer's without the internal notes, the store's with them. */
export function ReturnPrintArea({ record, onPrint, onClose }: { record: ClassicReturnReceiptRecord; onPrint: () => void; onClose: () => void }) {
  return (
    <section className={CARD} aria-label="Receipt print preview">
      <div className="mb-4 flex flex-wrap items-center justify-between gap-3">
        <p className="text-sm text-slate-600">This is the same layout used for printing.</p>
        <div className="flex gap-2">
          <button type="button" className={PRIMARY_BUTTON} onClick={onPrint}>
            Print
          </button>
          <button type="button" className={SECONDARY_BUTTON} onClick={onClose}>
            Close
          </button>
        </div>
      </div>
      <div id={RETURN_PRINT_ROOT_ID}>
        <ReturnReceiptCopy record={record} copyLabel="Customer Copy" watermark="CUSTOMER COPY" showInternalNotes={false} />
        <ReturnReceiptCopy record={record} copyLabel="Store Copy" watermark="STORE COPY" showInternalNotes />
      </div>
    </section>
  );
}
