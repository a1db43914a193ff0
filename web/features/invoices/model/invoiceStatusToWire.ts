import type { InvoiceStatus } from './InvoiceStatus';

/** The status body's value: issuing is "sent" whether it shows as Pending or Sent afterwards. */
export function invoiceStatusToWire(status: InvoiceStatus): string {
  return status === 'Pending' ? 'sent' : status.toLowerCase();
}
