import { loadPdfMake } from '../../../../core/lazy/loadPdfMake';
import type { InvoiceRecord } from '../model/InvoiceRecord';
import { buildInvoicePdfDefinition } from './buildInvoicePdfDefinition';

/** The document's PDF as bytes; the engine and its fonts load once, on first use. */
export async function generateInvoicePdfBytes(invoice: InvoiceRecord): Promise<Uint8Array> {
  const pdfMake = await loadPdfMake();
  const buffer: ArrayBuffer | Uint8Array = await pdfMake.createPdf(buildInvoicePdfDefinition(invoice)).getBuffer();
  return buffer instanceof Uint8Array ? buffer : new Uint8Array(buffer);
}

export async function generateInvoicePdf(invoice: InvoiceRecord): Promise<Blob> {
  return new Blob([(await generateInvoicePdfBytes(invoice)) as BlobPart], { type: 'application/pdf' });
}
