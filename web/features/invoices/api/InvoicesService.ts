import type { Invoice } from '../model/Invoice';
import type { InvoiceStatus } from '../model/InvoiceStatus';
import type { InvoiceUpdate } from '../model/InvoiceUpdate';
import type { NewInvoiceInput } from '../model/NewInvoiceInput';
import type { PaymentInput } from '../model/PaymentInput';

/** "draft" saves a draft; "create" saves and issues it. */
export type CreateMode = 'draft' | 'create';

/** The invoices of one store, over the API or in local storage; failures are `InvoiceError`s. */
export interface InvoicesService {
  list(): Promise<Invoice[]>;
  create(input: NewInvoiceInput, mode: CreateMode): Promise<Invoice>;
  /** Issues a draft (Pending or Sent) or cancels (Cancelled). */
  transition(id: string, target: InvoiceStatus): Promise<Invoice>;
  update(id: string, changes: InvoiceUpdate): Promise<Invoice>;
  /** One key per payment the user means, kept across resubmits, so a repeat records nothing new. */
  recordPayment(id: string, payment: PaymentInput, idempotencyKey: string): Promise<Invoice>;
  /** The address of a PDF the service made. */
  generatePdf(id: string): Promise<string>;
  sendEmail(id: string, pdfBase64?: string): Promise<void>;
  remove(id: string): Promise<void>;
}
