import { createPdfBlob } from '../../../core/documents/createPdfBlob';
import type { InvoiceDocumentInput } from './InvoiceDocumentInput';
import { invoiceDocument } from './invoiceDocument';

export function renderInvoiceDocument(input: InvoiceDocumentInput): Promise<Blob> {
  return createPdfBlob(invoiceDocument(input));
}
