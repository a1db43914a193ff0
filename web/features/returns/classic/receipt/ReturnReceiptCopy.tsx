import type { ClassicReturnReceiptRecord } from '../page/classicReturnTypes';
import { Code39Barcode } from './Code39Barcode';
import { ReturnReceipt } from './ReturnReceipt';

export interface ReturnReceiptCopyProps {
  record: ClassicReturnReceiptRecord;
  copyLabel: string;
  watermark: string;
  showInternalNotes: boolean;
}

/** One printed page of the receipt: copy label, number and barcode over a watermark. */
export function ReturnReceiptCopy({ record, copyLabel, watermark, showInternalNotes }: ReturnReceiptCopyProps) {
  return (
    <div className="ret-copy">
      <div className="ret-copy-watermark" aria-hidden="true">
        {watermark}
      </div>
      <div className="ret-copy-top">
        <div>
          <p className="ret-copy-label">{copyLabel}</p>
          <p className="ret-copy-number">{record.return_number}</p>
        </div>
        <div className="ret-copy-barcode">
          <Code39Barcode value={record.return_number} />
        </div>
      </div>
      <ReturnReceipt record={record} copyLabel={copyLabel} showInternalNotes={showInternalNotes} />
    </div>
  );
}
