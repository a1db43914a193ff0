// What other domains may use of invoices; everything else stays inside.

// Invoice lookup
export type { Invoice, InvoiceLine } from './model/Invoice';
export type { InvoiceRecord, WireMoney } from './model/InvoiceRecord';
export type { InvoiceStatus, StoredInvoiceStatus } from './model/InvoiceStatus';
export type { InvoicesService } from './api/InvoicesService';
export { createInvoicesService } from './api/createInvoicesService';
export { INVOICE_LIST, useInvoiceList } from './list/useInvoiceList';
export { useWorkspaceInvoiceRead, type WorkspaceInvoiceRead } from './list/useWorkspaceInvoiceRead';
export type { InvoiceActivityRecord } from './model/InvoiceActivityRecord';
export { WALK_IN_CUSTOMER } from './model/walkInCustomer';

// Invoice history and display
export type { CustomerInvoiceHistory } from './rules/customerInvoiceHistory';
export { customerInvoiceHistory } from './rules/customerInvoiceHistory';
export { formatInvoiceDate } from './rules/formatInvoiceDate';
export { invoiceDisplayStatus } from './rules/invoiceDisplayStatus';
export { invoiceStatusLabel } from './rules/invoiceLabels';
export { formatSerialLine } from './rules/formatSerialLine';
export { InvoiceStatusBadge } from './components/InvoiceStatusBadge';

// Dashboard rows
export type { LegacyInvoiceRow } from './rules/LegacyInvoiceRow';
export { isRevenueRow } from './rules/isRevenueRow';
export { toDashboardInvoice } from './rules/toDashboardInvoice';
