import type { ReturnRecord } from '../model/ReturnRecord';
import { returnReasonLabel, returnResolutionLabel, returnStatusBadgeLabel } from '../model/returnLabels';

/** What an invoice shows under a linked return: resolution, reason and status. */
export function linkedReturnSummary(record: ReturnRecord): string {
  return [returnResolutionLabel(record.resolution), returnReasonLabel(record.reason), returnStatusBadgeLabel(record.status)].join(' · ');
}
