export type InvoiceCopyType = 'invoice' | 'loading-ticket' | 'customer-copy';

export interface InvoiceCopyOptions {
  copyType: InvoiceCopyType;
  includeAcknowledgement: boolean;
}

export const INVOICE_COPY_TITLES: Record<InvoiceCopyType, string> = {
  invoice: 'INVOICE',
  'loading-ticket': 'LOADING TICKET',
  'customer-copy': 'CUSTOMER COPY',
};
