import type { CustomerInvoiceHistory } from '../../invoices/rules/customerInvoiceHistory';

/** The drawer's invoice panel: only a status until the store's invoices are there. */
export type CustomerInvoicePanel = { status: 'loading' } | { status: 'error' } | ({ status: 'ready' } & CustomerInvoiceHistory);
