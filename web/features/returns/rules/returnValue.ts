import type { ReturnRecord } from '../model/ReturnRecord';

export function returnValue(record: Pick<ReturnRecord, 'unitPrice' | 'returnedQuantity'>): number {
  return record.unitPrice * record.returnedQuantity;
}

/** Positive when the customer owes the store. */
export function exchangeDifference(
  record: Pick<ReturnRecord, 'unitPrice' | 'returnedQuantity' | 'replacementQuantity' | 'replacementUnitPrice'>,
): number {
  return (record.replacementQuantity ?? 0) * (record.replacementUnitPrice ?? 0) - returnValue(record);
}
