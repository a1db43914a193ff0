import { classicDelete, classicGet, classicPost, classicPut } from '../../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type { ClassicReturnRecord } from '../model/ClassicReturnRecord';
import type { ClassicInvoiceStatus, InvoiceRecord } from '../model/InvoiceRecord';

const paths = API_ENDPOINTS.invoices;
const id = encodeURIComponent;

export interface PaymentBody {
  amount: number;
  method?: string;
  note?: string;
  paid_at?: string;
}

export const fetchInvoice = (invoiceId: string) => classicGet<InvoiceRecord>(paths.get(id(invoiceId)));

export const changeInvoiceStatus = (invoiceId: string, status: ClassicInvoiceStatus) =>
  classicPost<InvoiceRecord | null>(paths.updateStatus(id(invoiceId)), { status });

export const emailInvoice = (invoiceId: string, recipient: string, pdfBase64: string | undefined) =>
  classicPost<{ message?: string } | null>(paths.email(id(invoiceId)), {
    recipient_email: recipient,
    ...(pdfBase64 ? { pdf_base64: pdfBase64 } : {}),
  });

export const recordPayment = (invoiceId: string, body: PaymentBody) =>
  classicPost<InvoiceRecord>(paths.recordPayment(id(invoiceId)), body);

export const updatePayment = (invoiceId: string, paymentId: string, body: PaymentBody) =>
  classicPut<InvoiceRecord>(paths.updatePayment(id(invoiceId), id(paymentId)), body);

export const deletePayment = (invoiceId: string, paymentId: string) =>
  classicDelete<InvoiceRecord>(paths.deletePayment(id(invoiceId), id(paymentId)));

export const deleteInvoice = (invoiceId: string) => classicDelete(paths.delete(id(invoiceId)));

export const listInvoiceReturns = (invoiceId: string) =>
  classicGet<ClassicReturnRecord[]>(paths.linkedReturns(id(invoiceId)));

export const createInvoice = (body: object) => classicPost<InvoiceRecord>(paths.create, body);

export const saveInvoice = (invoiceId: string, body: object) => classicPut<InvoiceRecord>(paths.update(id(invoiceId)), body);
