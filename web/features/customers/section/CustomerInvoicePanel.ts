import type { CustomerInvoiceHistory } from '../../invoices/index';

/** The drawer's invoice panel: only a status until the store's invoices are there. */
export type CustomerInvoicePanel = { status: 'loading' } | { status: 'error' } | ({ status: 'ready' } & CustomerInvoiceHistory);
