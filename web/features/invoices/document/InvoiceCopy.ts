export type InvoiceCopyKind = 'invoice' | 'loading-ticket' | 'customer-copy';

export interface InvoiceCopy {
  kind: InvoiceCopyKind;
  signatures: boolean;
}
