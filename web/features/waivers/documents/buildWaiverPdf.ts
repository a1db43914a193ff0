import { createPdfBlob } from '../../../core/documents/createPdfBlob';
import { cropSignatureImage } from './cropSignatureImage';
import type { WaiverDocumentInput } from './WaiverDocumentInput';

/** The waiver's PDF; a signature that cannot be prepared leaves its slot empty, the rest is printed. */
export async function buildWaiverPdf(input: WaiverDocumentInput): Promise<Blob> {
  const image = input.data.signatureImage;
  const signature = image ? await cropSignatureImage(image).catch(() => undefined) : undefined;
  const { waiverPdfDocument } = await import('./waiverPdfDocument');
  return createPdfBlob(waiverPdfDocument(input, signature));
}
