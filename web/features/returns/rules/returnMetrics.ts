import type { ReturnRecord, ReturnStage } from '../model/ReturnRecord';
import { returnStage } from './returnStage';
import { returnValue } from './returnValue';

/** The stage tab the "Awaiting inspection" card opens; the card counts the same returns. */
export const AWAITING_INSPECTION_STAGE: ReturnStage = 'Inspection';

export interface ReturnMetrics {
  open: number;
  awaitingInspection: number;
  monthCount: number;
  monthValue: number;
  monthCredit: number;
  monthRefunded: number;
  monthExchanges: number;
}

/** The month starts at local midnight of its first day. */
export function returnMetrics(returns: readonly ReturnRecord[], now: Date = new Date()): ReturnMetrics {
  const monthStart = new Date(now.getFullYear(), now.getMonth(), 1).getTime();
  const month = returns.filter((record) => new Date(record.createdAt).getTime() >= monthStart);
  const sum = (records: readonly ReturnRecord[], amount: (record: ReturnRecord) => number) => records.reduce((total, record) => total + amount(record), 0);
  return {
    open: returns.filter((record) => record.status !== 'Complete').length,
    awaitingInspection: returns.filter((record) => returnStage(record.status) === AWAITING_INSPECTION_STAGE).length,
    monthCount: month.length,
    monthValue: sum(month, returnValue),
    monthCredit: sum(
      month.filter((record) => record.resolution === 'Store credit'),
      returnValue,
    ),
    monthRefunded: sum(
      month.filter((record) => record.resolution === 'Refund'),
      (record) => record.refundAmount ?? returnValue(record),
    ),
    monthExchanges: month.filter((record) => record.resolution === 'Exchange').length,
  };
}
