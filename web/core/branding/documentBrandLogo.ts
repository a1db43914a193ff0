import { getDocumentBrand } from './documentBrandState';
import { fitLogo } from './fitLogo';
import { BRAND_NAME_COLOR, type BrandBlock, type BrandTextStyle } from './pdfBlocks';
import { PRODUCT_LOGO_ASPECT, PRODUCT_LOGO_PNG } from './productLogoPng';
import { roundToTenth } from './roundToTenth';

export const DEFAULT_LOGO_BOX = { width: 150, height: 48 };
export const DEFAULT_NAME_STYLE: BrandTextStyle = { bold: true, fontSize: 15, color: BRAND_NAME_COLOR };

const PRODUCT_LOGO_MAX_WIDTH = 110;

/** The block for a document's top-left corner: the brand's logo, else a name, else the product logo. */
export function documentBrandLogo(
  fallbackName?: string,
  box: { width: number; height: number } = DEFAULT_LOGO_BOX,
  style: BrandTextStyle = DEFAULT_NAME_STYLE,
): BrandBlock {
  const brand = getDocumentBrand();
  if (brand?.logo) {
    return { image: brand.logo.dataUrl, ...fitLogo(brand.logo, box), margin: [0, 0, 0, 4] };
  }
  const name = brand?.name.trim() || fallbackName?.trim();
  if (name) return { text: name, ...style, margin: [0, 0, 0, 2] };
  if (PRODUCT_LOGO_PNG) {
    const width = Math.min(box.width, PRODUCT_LOGO_MAX_WIDTH);
    return { image: PRODUCT_LOGO_PNG, width, height: roundToTenth(width * PRODUCT_LOGO_ASPECT), margin: [0, 0, 0, 4] };
  }
  return { text: 'Quillmarsh', ...style };
}
