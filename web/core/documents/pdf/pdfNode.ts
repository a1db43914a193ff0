/** A pdfmake content node or style, loosely typed: the engine ships no type declarations here. */
export type PdfNode = Record<string, unknown>;
export type PdfContent = PdfNode | string | PdfContent[];
