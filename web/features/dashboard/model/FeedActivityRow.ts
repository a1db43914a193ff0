import type { ActivityRow } from '../../../core/demo/ActivityRow';
import type { InvoiceStatus } from '../../invoices/index';

/** An activity row as the feed delivers it: an invoice's row carries the invoice's status when the store still lists it. */
export interface FeedActivityRow extends ActivityRow {
  invoiceStatus?: InvoiceStatus;
}
