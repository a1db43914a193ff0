import type { ReturnStage, ReturnStatus } from '../model/ReturnRecord';

const STAGE_OF: Partial<Record<ReturnStatus, ReturnStage>> = {
  Received: 'Received',
  'Pending inspection': 'Inspection',
  'Restock candidate': 'Decision',
  'Needs repair': 'Decision',
  Damaged: 'Decision',
  'On hold': 'On hold',
};

/** Anything unknown, Complete included, counts as completed. */
export function returnStage(status: ReturnStatus): ReturnStage {
  return STAGE_OF[status] ?? 'Completed';
}
