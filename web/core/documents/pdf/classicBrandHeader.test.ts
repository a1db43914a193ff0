// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import type { DocumentBrand } from '../../branding/DocumentBrand';
import { setDocumentBrand } from '../../branding/documentBrandState';
import { classicBrandHeader } from './classicBrandHeader';
import { PDF_LOGO_DATA_URL } from './pdfLogoDataUrl';

afterEach(() => setDocumentBrand(undefined));

const LOGO = { dataUrl: 'data:image/png;base64,AAAA', width: 400, height: 200 };

describe('the older documents’ brand corner', () => {
  it.each<{ name: string; brand: DocumentBrand | undefined; logo: object; company: string }>([
    { name: 'no workspace: the product', brand: undefined, logo: { image: PDF_LOGO_DATA_URL, width: 120, height: 120 }, company: 'QUILLMARSH' },
    { name: 'a workspace without a logo', brand: { name: ' Harbor Goods ', details: [] }, logo: { image: PDF_LOGO_DATA_URL, width: 120, height: 120 }, company: 'HARBOR GOODS' },
    { name: 'a workspace with its logo, kept in proportion', brand: { name: 'Harbor Goods', logo: LOGO, details: [] }, logo: { image: LOGO.dataUrl, width: 120, height: 60 }, company: 'HARBOR GOODS' },
  ])('$name', ({ brand, logo, company }) => {
    setDocumentBrand(brand);
    expect(classicBrandHeader(120, 2)).toEqual([
      { ...logo, margin: [0, 0, 0, 2] },
      { text: company, style: 'companyName', margin: [0, 0, 0, 2] },
    ]);
  });
});
