import { createPdfBlob } from '../../../core/documents/createPdfBlob';
import type { ProductSheetInput } from './ProductSheetInput';

/** The sheet's layout and the document branding (with the product logo) arrive with the first sheet. */
export async function buildProductSheetPdf(input: ProductSheetInput): Promise<Blob> {
  const { productSheetDocument } = await import('./productSheetDocument');
  return createPdfBlob(productSheetDocument(input));
}
