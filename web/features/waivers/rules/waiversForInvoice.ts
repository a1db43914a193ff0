import type { WaiverRecord } from '../model/WaiverRecord';
import { newestCreatedFirst } from '../../../core/dates/newestCreatedFirst';

export function waiversForInvoice(invoiceId: string, waivers: readonly WaiverRecord[]): WaiverRecord[] {
  return newestCreatedFirst(waivers.filter((waiver) => waiver.invoiceId === invoiceId));
}
