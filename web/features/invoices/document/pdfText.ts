import type { TOptions } from 'i18next';
import { invoiceText } from '../rules/invoiceText';

/** A text of the invoice document in the language shown now. */
export function pdfText(key: string, options?: TOptions): string {
  return invoiceText(`pdf.${key}`, options);
}
