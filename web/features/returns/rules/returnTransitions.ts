import { translate } from '../../../core/i18n/translate';
import type { ReturnRecord, ReturnStatus } from '../model/ReturnRecord';
import type { ReturnTransition } from '../model/ReturnTransition';

type Step = Omit<ReturnTransition, 'label'> & { key: string };

// On hold is a side state: any open return may be held, and it re-enters at inspection.
const STEPS: Partial<Record<ReturnStatus, readonly Step[]>> = {
  Received: [{ to: 'Pending inspection', key: 'startInspection', tone: 'primary' }],
  'Pending inspection': [
    { to: 'Restock candidate', key: 'approveForRestock', tone: 'primary' },
    { to: 'Needs repair', key: 'needsRepair', tone: 'neutral' },
    { to: 'Damaged', key: 'markDamaged', tone: 'danger' },
  ],
  'Restock candidate': [{ to: 'Complete', key: 'completeAndRestock', outcome: 'Restocked', tone: 'primary' }],
  'Needs repair': [{ to: 'Complete', key: 'sendToRepair', outcome: 'Sent to repair', tone: 'primary' }],
  Damaged: [{ to: 'Complete', key: 'writeOffAndComplete', outcome: 'Written off', tone: 'danger' }],
  'On hold': [{ to: 'Pending inspection', key: 'resumeInspection', tone: 'primary' }],
};

/** The steps a return offers, in button order; none once Complete. */
export function returnTransitions(record: Pick<ReturnRecord, 'status'>): ReturnTransition[] {
  return (STEPS[record.status] ?? []).map(({ key, ...step }) => ({ ...step, label: translate('returns', `actions.${key}`) }));
}

export function canHoldReturn(record: Pick<ReturnRecord, 'status'>): boolean {
  return record.status !== 'Complete' && record.status !== 'On hold';
}

export function canDeleteReturn(record: Pick<ReturnRecord, 'status'>): boolean {
  return record.status === 'Received';
}

export function canMoveReturn(record: Pick<ReturnRecord, 'status'>, target: ReturnStatus): boolean {
  if (target === 'On hold') return canHoldReturn(record);
  return (STEPS[record.status] ?? []).some((step) => step.to === target);
}
