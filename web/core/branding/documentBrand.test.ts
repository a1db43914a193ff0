// @vitest-environment node
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { DocumentBrand } from './DocumentBrand';
import { documentBrandDetails } from './documentBrandDetails';
import { documentBrandHeader } from './documentBrandHeader';
import { documentBrandLogo } from './documentBrandLogo';
import { documentBrandName } from './documentBrandName';
import { setDocumentBrand } from './documentBrandState';
import { BRAND_LOGO_SVG, PRODUCT_LOGO_PNG, pngDataUrlOf } from './productLogoPng';

const logo = (width: number, height: number) => ({ dataUrl: `data:image/png;base64,LOGO${width}x${height}`, width, height });
const harbor: DocumentBrand = { name: 'Harbor Goods', details: ['12 Pier Rd', 'Portland, ME 04101', 'Tax ID 99-1'] };

afterEach(() => setDocumentBrand(undefined));

describe('documentBrandLogo', () => {
  it.each<{ title: string; brand?: DocumentBrand; fallback?: string; box?: { width: number; height: number }; expected: object }>([
    { title: 'a square logo fits the height', brand: { ...harbor, logo: logo(300, 300) }, expected: { width: 48, height: 48 } },
    { title: 'a wide logo fits the width', brand: { ...harbor, logo: logo(600, 100) }, expected: { width: 150, height: 25 } },
    { title: 'a small logo grows to the box', brand: { ...harbor, logo: logo(75, 24) }, expected: { width: 150, height: 48 } },
    { title: 'sizes keep one decimal', brand: { ...harbor, logo: logo(700, 300) }, expected: { width: 112, height: 48 } },
    { title: 'the invoice box', brand: { ...harbor, logo: logo(1000, 333) }, box: { width: 170, height: 56 }, expected: { width: 168.2, height: 56 } },
    { title: 'a logo wins over the fallback name', brand: { ...harbor, logo: logo(720, 360) }, fallback: 'North Branch', expected: { width: 96, height: 48 } },
  ])('$title', ({ brand, fallback, box, expected }) => {
    setDocumentBrand(brand);
    const block = documentBrandLogo(fallback, box);
    expect(block).toEqual({ image: brand!.logo!.dataUrl, ...expected, margin: [0, 0, 0, 4] });
  });

  it.each<{ title: string; brand?: DocumentBrand; fallback?: string; text: string }>([
    { title: 'the brand name without a logo', brand: harbor, fallback: 'North Branch', text: 'Harbor Goods' },
    { title: 'a blank brand name gives way to the store', brand: { name: '   ', details: [] }, fallback: 'North Branch', text: 'North Branch' },
    { title: 'the fallback alone, trimmed', fallback: '  Harbor Outlet ', text: 'Harbor Outlet' },
    { title: 'the brand name, trimmed', brand: { name: ' Harbor Goods  ', details: [] }, text: 'Harbor Goods' },
  ])('names: $title', ({ brand, fallback, text }) => {
    setDocumentBrand(brand);
    expect(documentBrandLogo(fallback)).toEqual({ text, bold: true, fontSize: 15, color: '#17211d', margin: [0, 0, 0, 2] });
  });

  it('names in the style the caller gives', () => {
    setDocumentBrand(harbor);
    expect(documentBrandLogo(undefined, undefined, { fontSize: 20 })).toEqual({ text: 'Harbor Goods', fontSize: 20, margin: [0, 0, 0, 2] });
  });

  it.each<[string, string | undefined, { width: number; height: number } | undefined, number, number]>([
    ['no fallback', undefined, undefined, 110, 35.3],
    ['a blank fallback', '  ', undefined, 110, 35.3],
    ['a narrower box', undefined, { width: 80, height: 48 }, 80, 25.7],
  ])('without brand or name, the product logo: %s', (_title, fallback, box, width, height) => {
    expect(documentBrandLogo(fallback, box)).toEqual({ image: PRODUCT_LOGO_PNG, width, height, margin: [0, 0, 0, 4] });
  });

  it('without the product logo either, the product name without margin', async () => {
    vi.resetModules();
    vi.doMock('./productLogoPng', () => ({ PRODUCT_LOGO_PNG: undefined, PRODUCT_LOGO_ASPECT: 266 / 829 }));
    const { documentBrandLogo: withoutProductLogo } = await import('./documentBrandLogo');
    expect(withoutProductLogo()).toEqual({ text: 'Quillmarsh', bold: true, fontSize: 15, color: '#17211d' });
    vi.doUnmock('./productLogoPng');
  });
});

describe('documentBrandHeader', () => {
  const details = (lines: string[]) => lines.map((text) => ({ text, fontSize: 8.5, color: '#57655f' }));

  it('is only the product logo with no brand and no fallback', () => {
    expect(documentBrandHeader()).toEqual([{ image: PRODUCT_LOGO_PNG, width: 110, height: 35.3, margin: [0, 0, 0, 4] }]);
  });

  it('is the name once, then the detail lines, for a brand without a logo', () => {
    setDocumentBrand(harbor);
    expect(documentBrandHeader('North Branch')).toEqual([
      { text: 'Harbor Goods', bold: true, fontSize: 15, color: '#17211d', margin: [0, 0, 0, 2] },
      ...details(harbor.details),
    ]);
  });

  it('puts the name in bold 11 under a logo, then the detail lines', () => {
    setDocumentBrand({ ...harbor, logo: logo(300, 300) });
    expect(documentBrandHeader()).toEqual([
      { image: 'data:image/png;base64,LOGO300x300', width: 48, height: 48, margin: [0, 0, 0, 4] },
      { text: 'Harbor Goods', bold: true, fontSize: 11, color: '#17211d', margin: [0, 0, 0, 1] },
      ...details(harbor.details),
    ]);
  });
});

describe('documentBrandDetails and documentBrandName', () => {
  it('gives no lines without a brand and the lines in the given style with one', () => {
    expect(documentBrandDetails()).toEqual([]);
    setDocumentBrand(harbor);
    expect(documentBrandDetails({ fontSize: 7 })).toEqual(harbor.details.map((text) => ({ text, fontSize: 7 })));
  });

  it.each<[string, DocumentBrand | undefined, string]>([
    ['no brand', undefined, 'Fallback'],
    ['a named brand', { name: '  Harbor Goods ', details: [] }, 'Harbor Goods'],
    ['a blank name', { name: ' \t', details: [] }, 'Fallback'],
  ])('documentBrandName with %s', (_title, brand, expected) => {
    setDocumentBrand(brand);
    expect(documentBrandName('Fallback')).toBe(expected);
  });
});

describe('the product logo', () => {
  it('is an 829 by 266 SVG around one PNG', () => {
    expect(BRAND_LOGO_SVG).toMatch(/<svg[^>]*\bwidth="829"[^>]*\bheight="266"/);
    expect(BRAND_LOGO_SVG.match(/<image\b/g)).toHaveLength(1);
    expect(PRODUCT_LOGO_PNG).toMatch(/^data:image\/png;base64,iVBORw0KGgo/);
  });

  it.each<[string, string, string | undefined]>([
    ['the PNG of the only image', '<svg><image href="data:image/png;base64,AAA"/></svg>', 'data:image/png;base64,AAA'],
    ['an xlink:href', '<svg><image xlink:href="data:image/png;base64,BBB"/></svg>', 'data:image/png;base64,BBB'],
    ['the first PNG after a link of another kind', '<svg><a href="#top"/><image href="data:image/jpeg;base64,J"/><image href="data:image/png;base64,CCC"/></svg>', 'data:image/png;base64,CCC'],
    ['nothing without a PNG', '<svg><image href="https://example.com/logo.png"/></svg>', undefined],
    ['nothing from a text that merely mentions one', '<svg><desc>data:image/png;base64,DDD</desc></svg>', undefined],
  ])('pngDataUrlOf takes %s', (_title, svg, expected) => {
    expect(pngDataUrlOf(svg)).toBe(expected);
  });
});

describe('the logo asset', () => {
  it('is the same document as the compiled product logo', async () => {
    const { readFileSync } = await import('node:fs');
    expect(readFileSync(new URL('../../public/logo.svg', import.meta.url), 'utf8')).toBe(BRAND_LOGO_SVG);
  });
});
