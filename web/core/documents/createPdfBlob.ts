import { loadPdfMake } from '../lazy/loadPdfMake';

/** The PDF of a pdfmake document definition; the engine and its fonts load on first use. */
export async function createPdfBlob(definition: object): Promise<Blob> {
  const pdfMake = await loadPdfMake();
  return pdfMake.createPdf(definition).getBlob();
}
