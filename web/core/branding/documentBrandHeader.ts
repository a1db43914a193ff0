import { documentBrandDetails } from './documentBrandDetails';
import { documentBrandLogo } from './documentBrandLogo';
import { getDocumentBrand } from './documentBrandState';
import { BRAND_NAME_COLOR, type BrandBlock } from './pdfBlocks';

/** The blocks of a document's top-left corner: logo or name, the name again under a logo, the contact lines. */
export function documentBrandHeader(fallbackName?: string): BrandBlock[] {
  const brand = getDocumentBrand();
  const blocks: BrandBlock[] = [documentBrandLogo(fallbackName)];
  if (brand?.logo) blocks.push({ text: brand.name, bold: true, fontSize: 11, color: BRAND_NAME_COLOR, margin: [0, 0, 0, 1] });
  blocks.push(...documentBrandDetails());
  return blocks;
}
