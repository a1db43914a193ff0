import { FOCUS_RING, PRIMARY_BUTTON, SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import type { TransitReceipt } from '../../model/TransitReceipt';

interface ReceiptReadyPanelProps {
  receipt: TransitReceipt;
  generating: boolean;
  onPrint: () => void;
  onDismiss: () => void;
}

export function ReceiptReadyPanel({ receipt, generating, onPrint, onDismiss }: ReceiptReadyPanelProps) {
  const items = receipt.items.reduce((sum, item) => sum + item.quantity, 0);
  return (
    <section aria-label="Transit Receipt Ready" className="flex flex-wrap items-center gap-4 rounded-xl border border-accent-teal/40 bg-accent-teal/5 p-5">
      <div className="flex-1">
        <h2 className="font-semibold text-primary-darkest">Transit Receipt Ready</h2>
        <p className="text-sm text-slate-700">
          {receipt.receipt_number} — {items} item(s) from {receipt.from_location} → {receipt.to_location}
        </p>
      </div>
      <button type="button" className={`${PRIMARY_BUTTON} ${FOCUS_RING}`} disabled={generating} onClick={onPrint}>
        {generating ? 'Generating...' : 'Print Transit Receipt'}
      </button>
      <button type="button" className={`${SECONDARY_BUTTON} ${FOCUS_RING}`} onClick={onDismiss}>
        Dismiss
      </button>
    </section>
  );
}
