import { createPdfBlob } from '../../../core/documents/createPdfBlob';
import { productSheetDocument } from './productSheetDocument';
import type { ProductSheetInput } from './ProductSheetInput';

export function buildProductSheetPdf(input: ProductSheetInput): Promise<Blob> {
  return createPdfBlob(productSheetDocument(input));
}
