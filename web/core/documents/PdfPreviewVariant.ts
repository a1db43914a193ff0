/** One form of a document offered in the preview (for example with and without prices). */
export interface PdfPreviewVariant {
  id: string;
  label: string;
}
