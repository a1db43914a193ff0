import type { InvoiceStatus } from '../model/InvoiceStatus';
import { INVOICE_STATUS_HINTS } from './invoiceOptions';
import { invoiceText } from './invoiceText';

/** What a Pending or Sent status means, in the current language; undefined for the others. */
export function invoiceStatusHint(status: InvoiceStatus): string | undefined {
  const key = INVOICE_STATUS_HINTS[status];
  return key ? invoiceText(key) : undefined;
}
