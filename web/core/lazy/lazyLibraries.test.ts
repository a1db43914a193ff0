import { describe, expect, it, vi } from 'vitest';
import { loadBarcode } from './loadBarcode';
import { loadMapLibraries } from './loadMapLibraries';
import { loadPdfJs } from './loadPdfJs';
import { loadPdfMake } from './loadPdfMake';
import { loadQrCode } from './loadQrCode';

describe('lazily loaded libraries', () => {
  it('loads the PDF engine once, with fonts that let it write a document', async () => {
    const [first, second] = await Promise.all([loadPdfMake(), loadPdfMake()]);
    expect(second).toBe(first);
    const bytes = await first.createPdf({ content: [{ text: 'Invoice INV-1', bold: true }, { text: 'Total', italics: true }] }).getBuffer();
    const text = new TextDecoder('latin1').decode(bytes);
    expect(text.startsWith('%PDF-')).toBe(true);
    expect(text).toMatch(/Roboto-Medium/);
    expect(text).toMatch(/Roboto-Italic/);
  }, 30000);

  it('points the PDF renderer at its own worker file', async () => {
    // The renderer expects canvas geometry at load time, which jsdom lacks.
    vi.stubGlobal('DOMMatrix', class {});
    const pdfjs = await loadPdfJs();
    vi.unstubAllGlobals();
    expect(pdfjs.GlobalWorkerOptions.workerSrc).toMatch(/pdf\.worker\.min\.mjs/);
  });

  it('draws QR codes and CODE128 barcodes', async () => {
    const qrcode = await loadQrCode();
    expect(await qrcode.toString('QMH-000123', { type: 'svg' })).toMatch(/^<svg/);
    const JsBarcode = await loadBarcode();
    const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    JsBarcode(svg, 'SN-42', { format: 'CODE128', displayValue: false });
    expect(svg.querySelectorAll('rect').length).toBeGreaterThan(10);
  });

  it('brings the map projection and the TopoJSON reader', async () => {
    const { geo, shape, topojson } = await loadMapLibraries();
    const projection = geo.geoAlbersUsa();
    expect(projection([-74, 40.7])).toHaveLength(2);
    expect(typeof shape.arc).toBe('function');
    expect(typeof topojson.feature).toBe('function');
  });
});
