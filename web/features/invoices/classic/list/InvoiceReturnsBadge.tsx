import { Undo2 } from 'lucide-react';
import type { InvoiceRecord } from '../model/InvoiceRecord';
import { returnsBadgeText } from './returnsBadgeText';

export function InvoiceReturnsBadge({ invoice }: { invoice: InvoiceRecord }) {
  const text = returnsBadgeText(invoice);
  if (!text) return null;
  return (
    <span title={text} aria-label={text} role="img" className="ml-2 inline-flex text-amber-600">
      <Undo2 size={14} aria-hidden="true" />
    </span>
  );
}
