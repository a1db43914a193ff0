import type { WaiverStatus } from '../model/WaiverRecord';
import { waiverStatusLabel } from '../rules/waiverLabels';

const TONE: Readonly<Record<WaiverStatus, string>> = { 'Pending signature': 'amber', Signed: 'green', Voided: 'red' };

export function WaiverStatusBadge({ status }: { status: WaiverStatus }) {
  return <span className={`wvr-badge wvr-badge--${TONE[status]}`}>{waiverStatusLabel(status)}</span>;
}
