import { documentBrandName } from '../../branding/documentBrandName';
import { getDocumentBrand } from '../../branding/documentBrandState';
import { fitLogo } from '../../branding/fitLogo';
import { PDF_LOGO_DATA_URL } from './pdfLogoDataUrl';
import type { PdfContent } from './pdfNode';

/** The product's name where no workspace heads the page (an older page opened without one). */
const PRODUCT_NAME = 'Quillmarsh';

/**
 * The top-left of the older documents: the workspace's logo (else the product's square logo) in a square box,
 * then the workspace's name in capitals, as the suite's documents name it.
 */
export function classicBrandHeader(logoSize: number, logoGap: number): PdfContent[] {
  const logo = getDocumentBrand()?.logo;
  const image = logo ? { image: logo.dataUrl, ...fitLogo(logo, { width: logoSize, height: logoSize }) } : { image: PDF_LOGO_DATA_URL, width: logoSize, height: logoSize };
  return [
    { ...image, margin: [0, 0, 0, logoGap] },
    { text: documentBrandName(PRODUCT_NAME).toUpperCase(), style: 'companyName', margin: [0, 0, 0, 2] },
  ];
}
