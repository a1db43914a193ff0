import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { jsonBody } from '../../../core/session/jsonBody';
import { sessionCaller } from '../../../core/session/sessionCaller';
import { withQuery } from '../../../core/session/withQuery';
import type { Invoice } from '../model/Invoice';
import { invoiceFromWire } from '../model/invoiceFromWire';
import type { InvoiceRecord } from '../model/InvoiceRecord';
import type { InvoiceStatus } from '../model/InvoiceStatus';
import { invoiceStatusToWire } from '../model/invoiceStatusToWire';
import type { InvoiceUpdate } from '../model/InvoiceUpdate';
import { invoiceUpdateToWire } from '../model/invoiceUpdateToWire';
import type { NewInvoiceInput } from '../model/NewInvoiceInput';
import { newInvoiceToWire } from '../model/newInvoiceToWire';
import type { PaymentInput } from '../model/PaymentInput';
import { paymentToWire } from '../model/paymentToWire';
import { InvoiceError } from './InvoiceError';
import { invoicesErrorVocabulary } from './invoicesErrorVocabulary';
import { INVOICE_PATHS } from './invoicePaths';
import type { CreateMode, InvoicesService } from './InvoicesService';

const isInvoiceRecord = (value: unknown): value is InvoiceRecord =>
  value !== null && typeof value === 'object' && typeof (value as InvoiceRecord).invoice_number === 'string';

/** The invoices of one store over the REST service. */
export class InvoicesApi implements InvoicesService {
  private readonly request;

  constructor(
    session: InventoryHostApi,
    private readonly locationId?: string,
  ) {
    this.request = sessionCaller(session, (failure) => serviceErrorOf(failure, invoicesErrorVocabulary));
  }

  async list(): Promise<Invoice[]> {
    return (await this.listRecords()).map(invoiceFromWire);
  }

  /** The store's invoices as the service sent them, for a reader that keeps more of them than the suite's model. */
  listRecords(): Promise<InvoiceRecord[]> {
    const path = this.locationId ? withQuery(INVOICE_PATHS.invoices, [['location_id', this.locationId]]) : INVOICE_PATHS.invoices;
    return this.request<InvoiceRecord[]>(path);
  }

  async create(input: NewInvoiceInput, mode: CreateMode): Promise<Invoice> {
    const body = { ...newInvoiceToWire(input), ...(this.locationId ? { location_id: this.locationId } : {}) };
    const draft = await this.request<InvoiceRecord>(INVOICE_PATHS.invoices, { method: 'POST', body: jsonBody(body) });
    if (mode === 'draft') return invoiceFromWire(draft);
    try {
      return await this.postStatus(draft.id, 'Sent');
    } catch (failure) {
      throw failure instanceof InvoiceError ? failure.withDraft({ id: draft.id, number: draft.invoice_number, rowVersion: draft.row_version }) : failure;
    }
  }

  transition(id: string, target: InvoiceStatus): Promise<Invoice> {
    return this.postStatus(id, target);
  }

  async update(id: string, changes: InvoiceUpdate): Promise<Invoice> {
    const record = await this.request<InvoiceRecord>(INVOICE_PATHS.invoice(id), { method: 'PUT', body: jsonBody(invoiceUpdateToWire(changes)) });
    return invoiceFromWire(record);
  }

  async recordPayment(id: string, payment: PaymentInput, idempotencyKey: string): Promise<Invoice> {
    const recorded = await this.request<unknown>(INVOICE_PATHS.payments(id), {
      method: 'POST',
      body: jsonBody(paymentToWire(payment)),
      headers: { 'Idempotency-Key': idempotencyKey },
    });
    try {
      return invoiceFromWire(await this.request<InvoiceRecord>(INVOICE_PATHS.invoice(id)));
    } catch (failure) {
      // The payment is stored; only the fresh copy is missing, so the one the payment answered stands in.
      if (isInvoiceRecord(recorded)) return invoiceFromWire(recorded);
      throw failure;
    }
  }

  async generatePdf(id: string): Promise<string> {
    const answer = await this.request<{ url: string }>(INVOICE_PATHS.pdf(id), { method: 'POST' });
    return answer.url;
  }

  async sendEmail(id: string, pdfBase64?: string): Promise<void> {
    await this.request(INVOICE_PATHS.email(id), { method: 'POST', body: jsonBody(pdfBase64 ? { pdf_base64: pdfBase64 } : {}) });
  }

  async remove(id: string): Promise<void> {
    await this.request(INVOICE_PATHS.invoice(id), { method: 'DELETE' });
  }

  private async postStatus(id: string, target: InvoiceStatus): Promise<Invoice> {
    const record = await this.request<InvoiceRecord>(INVOICE_PATHS.status(id), { method: 'POST', body: jsonBody({ status: invoiceStatusToWire(target) }) });
    return invoiceFromWire(record);
  }
}
