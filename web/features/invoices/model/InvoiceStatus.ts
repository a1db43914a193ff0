/** Also the order of the status tabs. `Pending` is only ever shown: the service stores a Sent invoice not yet e-mailed. */
export const INVOICE_STATUSES = ['Draft', 'Pending', 'Sent', 'Overdue', 'Paid', 'Cancelled'] as const;

export type InvoiceStatus = (typeof INVOICE_STATUSES)[number];

export type StoredInvoiceStatus = Exclude<InvoiceStatus, 'Pending'>;
