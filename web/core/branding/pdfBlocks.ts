/** The text properties the brand blocks set on pdfmake nodes. */
export interface BrandTextStyle {
  bold?: boolean;
  fontSize?: number;
  color?: string;
}

/** Left, top, right, bottom, in points. */
export type PdfMargin = [number, number, number, number];

export interface PdfImageBlock {
  image: string;
  width: number;
  height: number;
  margin: PdfMargin;
}

export interface PdfTextBlock extends BrandTextStyle {
  text: string;
  margin?: PdfMargin;
}

export type BrandBlock = PdfImageBlock | PdfTextBlock;

export const BRAND_NAME_COLOR = '#17211d';
export const BRAND_DETAIL_COLOR = '#57655f';
