import type { Store } from '../../../core/session/Store';
import type { Invoice } from '../model/Invoice';

export type InvoiceDocumentVariant = 'invoice' | 'delivery-packet';

export interface InvoiceDocumentInput {
  invoice: Invoice;
  /** The current store; `business` is the business name, else the store's name. */
  store: Store & { business: string };
  representative: string | null;
  variant: InvoiceDocumentVariant;
}
