import type { ReturnRecord } from '../model/ReturnRecord';
import { newestCreatedFirst } from '../../../core/dates/newestCreatedFirst';

export function returnsForInvoice(invoiceId: string, returns: readonly ReturnRecord[]): ReturnRecord[] {
  return newestCreatedFirst(returns.filter((record) => record.invoiceId === invoiceId));
}
