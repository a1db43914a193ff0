import { translate } from '../../../core/i18n/translate';
import type { RefundMethod, ReturnOutcome, ReturnReason, ReturnResolution, ReturnStage, ReturnStatus } from './ReturnRecord';

export const RETURN_STATUS_KEYS: Readonly<Record<ReturnStatus, string>> = {
  Received: 'received',
  'Pending inspection': 'pendingInspection',
  'Restock candidate': 'restockCandidate',
  'Needs repair': 'needsRepair',
  Damaged: 'damaged',
  Complete: 'complete',
  'On hold': 'onHold',
};

export const RETURN_RESOLUTION_KEYS: Readonly<Record<ReturnResolution, string>> = {
  Exchange: 'exchange',
  'Store credit': 'storeCredit',
  Refund: 'refund',
};

export const RETURN_REASON_KEYS: Readonly<Record<ReturnReason, string>> = {
  Defective: 'defective',
  'Wrong item': 'wrongItem',
  'Damaged in delivery': 'damagedInDelivery',
  'Not as described': 'notAsDescribed',
  'Changed mind': 'changedMind',
  Other: 'other',
};

export const REFUND_METHOD_KEYS: Readonly<Record<RefundMethod, string>> = {
  'Original payment method': 'originalPaymentMethod',
  Cash: 'cash',
  'Bank transfer': 'bankTransfer',
};

export const RETURN_OUTCOME_KEYS: Readonly<Record<ReturnOutcome, string>> = {
  Restocked: 'restocked',
  'Sent to repair': 'sentToRepair',
  'Written off': 'writtenOff',
};

export const RETURN_STAGE_KEYS: Readonly<Record<ReturnStage, string>> = {
  All: 'all',
  Received: 'received',
  Inspection: 'inspection',
  Decision: 'decision',
  'On hold': 'onHold',
  Completed: 'completed',
};

/** A label function over a key table: the translation of prefix.key, or the value itself when the table has no key. */
export function makeReturnLabeler<T extends string>(keys: Readonly<Record<T, string>>, prefix: string): (value: T) => string {
  return (value) => {
    const key = keys[value];
    return key ? translate('returns', `${prefix}.${key}`) : value;
  };
}

export const returnStatusLabel = makeReturnLabeler(RETURN_STATUS_KEYS, 'values.status');
export const returnStatusBadgeLabel = makeReturnLabeler(RETURN_STATUS_KEYS, 'statusLabel');
export const returnResolutionLabel = makeReturnLabeler(RETURN_RESOLUTION_KEYS, 'values.resolution');
export const returnReasonLabel = makeReturnLabeler(RETURN_REASON_KEYS, 'values.reason');
export const refundMethodLabel = makeReturnLabeler(REFUND_METHOD_KEYS, 'values.refundMethod');
export const returnOutcomeLabel = makeReturnLabeler(RETURN_OUTCOME_KEYS, 'values.outcome');
export const returnStageLabel = makeReturnLabeler(RETURN_STAGE_KEYS, 'stage');

export const returnStatusKey = (status: ReturnStatus): string => RETURN_STATUS_KEYS[status] ?? status;
export const returnOutcomeKey = (outcome: ReturnOutcome): string => RETURN_OUTCOME_KEYS[outcome] ?? outcome;
