import { ArrowLeftRight, Banknote, Ticket } from 'lucide-react';
import type { ReturnResolution, ReturnStatus } from '../model/ReturnRecord';
import { returnResolutionLabel, returnStatusBadgeLabel } from '../model/returnLabels';

const TONE: Record<ReturnStatus, string> = {
  Received: 'slate',
  'Pending inspection': 'blue',
  'Restock candidate': 'green',
  'Needs repair': 'amber',
  Damaged: 'red',
  Complete: 'done',
  'On hold': 'violet',
};

export function ReturnStatusBadge({ status }: { status: ReturnStatus }) {
  return <span className={`ret-badge ret-badge--${TONE[status] ?? 'slate'}`}>{returnStatusBadgeLabel(status)}</span>;
}

export function ResolutionChip({ resolution }: { resolution: ReturnResolution }) {
  const [suffix, Icon] = resolution === 'Exchange' ? ['exchange', ArrowLeftRight] : resolution === 'Refund' ? ['refund', Banknote] : ['credit', Ticket];
  return (
    <span className={`ret-resolution ret-resolution--${suffix}`}>
      <Icon size={12} aria-hidden="true" />
      {returnResolutionLabel(resolution)}
    </span>
  );
}
