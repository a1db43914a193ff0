import { loadPdfMake } from '../../../core/lazy/loadPdfMake';
import type { TransitReceipt } from '../model/TransitReceipt';
import { buildTransitReceiptDocument } from './buildTransitReceiptDocument';

/** The receipt's PDF as bytes, for printing inside the host. */
export async function generateTransitReceiptPdfBytes(receipt: TransitReceipt): Promise<Uint8Array> {
  const pdfMake = await loadPdfMake();
  const buffer: ArrayBuffer | Uint8Array = await pdfMake.createPdf(buildTransitReceiptDocument(receipt)).getBuffer();
  return buffer instanceof Uint8Array ? buffer : new Uint8Array(buffer);
}

export async function generateTransitReceiptPdf(receipt: TransitReceipt): Promise<Blob> {
  return new Blob([(await generateTransitReceiptPdfBytes(receipt)) as BlobPart], { type: 'application/pdf' });
}
