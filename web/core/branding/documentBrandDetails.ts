import { getDocumentBrand } from './documentBrandState';
import { BRAND_DETAIL_COLOR, type BrandTextStyle, type PdfTextBlock } from './pdfBlocks';

export const DEFAULT_DETAIL_STYLE: BrandTextStyle = { fontSize: 8.5, color: BRAND_DETAIL_COLOR };

/** One line per contact detail of the current brand; none without a brand. */
export function documentBrandDetails(style: BrandTextStyle = DEFAULT_DETAIL_STYLE): PdfTextBlock[] {
  return (getDocumentBrand()?.details ?? []).map((text) => ({ text, ...style }));
}
