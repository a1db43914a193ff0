import { describe, expect, it } from 'vitest';
import type { LabelFormatId } from './labelFormats';
import { serialLabelDocument } from './serialLabelDocument';
import type { SerialLabelSet } from './SerialLabelSet';

const set = (serials: string[], extra: Partial<SerialLabelSet> = {}): SerialLabelSet => ({
  sku: 'QMH-1042',
  modelSerial: 'MS-77',
  serialNumbers: serials,
  barcode: '012345678905',
  productName: 'Cordless Impact Driver',
  savedAt: '2026-03-01T12:00:00.000Z',
  ...extra,
});

const serials = (count: number) => Array.from({ length: count }, (_, index) => `QMH-1042-${String(index + 1).padStart(4, '0')}`);

function parse(html: string): Document {
  return new DOMParser().parseFromString(html, 'text/html');
}

describe('serialLabelDocument', () => {
  it.each<{ format: LabelFormatId; count: number; pages: number[] }>([
    { format: 'letter-10', count: 11, pages: [10, 1] },
    { format: 'letter-6', count: 11, pages: [6, 5] },
    { format: 'letter-10', count: 10, pages: [10] },
  ])('groups $count labels on $format into pages of $pages', ({ format, count, pages }) => {
    const doc = parse(serialLabelDocument(set(serials(count)), format));
    expect([...doc.querySelectorAll('section.page')].map((page) => page.querySelectorAll('article.label').length)).toEqual(pages);
    expect(doc.querySelector('style')!.textContent).toContain('@page { size: letter; margin: 0.5in 0.25in; }');
  });

  it.each<{ format: LabelFormatId; size: string }>([
    { format: 'ql-62x29', size: '62mm 29mm' },
    { format: 'ql-62x100', size: '62mm 100mm' },
    { format: '4x6', size: '4in 6in' },
    { format: '80x58', size: '80mm 58mm' },
  ])('prints one label a page on $format', ({ format, size }) => {
    const doc = parse(serialLabelDocument(set(serials(3)), format));
    expect(doc.querySelectorAll('section.page')).toHaveLength(0);
    expect(doc.querySelectorAll('main.sheet > article.label')).toHaveLength(3);
    expect(doc.querySelector('main')!.dataset.format).toBe(format);
    expect(doc.querySelector('style')!.textContent).toContain(`@page { size: ${size}; margin: 0; }`);
  });

  it('uses 80 x 58 mm without a format', () => {
    expect(parse(serialLabelDocument(set(['A']))).querySelector('main')!.dataset.format).toBe('80x58');
  });

  it.each<{ format: LabelFormatId; lines: string[] }>([
    { format: 'ql-62x29', lines: [] },
    { format: 'letter-10', lines: ['SKU: QMH-1042 · Unit 2 of 2', 'Model serial: MS-77'] },
    { format: '80x58', lines: ['SKU: QMH-1042', 'Model serial: MS-77', 'Unit 2 of 2'] },
  ])('writes the detail lines of $format', ({ format, lines }) => {
    const label = parse(serialLabelDocument(set(['S-1', 'S-2']), format)).querySelectorAll('article.label')[1];
    expect(label.querySelector('strong')!.textContent).toBe('Cordless Impact Driver');
    expect(label.querySelector('b')!.textContent).toBe('S-2');
    expect(label.querySelector('svg.bars')!.getAttribute('aria-label')).toBe('Barcode S-2');
    expect(label.querySelector('small')?.textContent ?? null).toBe(lines.length ? 'STORE SERIAL' : null);
    expect([...label.querySelectorAll('span')].map((span) => span.textContent)).toEqual(lines);
  });

  it('leaves out the model line without a model serial', () => {
    const label = parse(serialLabelDocument(set(['S-1'], { modelSerial: '' }), '80x58')).querySelector('article.label')!;
    expect([...label.querySelectorAll('span')].map((span) => span.textContent)).toEqual(['SKU: QMH-1042', 'Unit 1 of 1']);
  });

  it('escapes hostile names, SKUs and serials everywhere they are written', () => {
    const html = serialLabelDocument(
      set(['S"1\'<x>'], { productName: 'Tom & Jerry <script>alert(1)</script>', sku: '</title><img src=x onerror=alert(1)>', modelSerial: '<b>' }),
      'letter-10',
    );
    const doc = parse(html);
    expect(doc.querySelectorAll('script, img, x')).toHaveLength(0);
    expect(doc.title).toBe('</title><img src=x onerror=alert(1)> serial labels');
    const label = doc.querySelector('article.label')!;
    expect(label.querySelector('strong')!.textContent).toBe('Tom & Jerry <script>alert(1)</script>');
    expect(label.querySelector('b')!.textContent).toBe('S"1\'<x>');
    expect(label.querySelector('svg')!.getAttribute('aria-label')).toBe('Barcode S"1\'<x>');
    expect(html).toContain('<b>S&quot;1&#39;&lt;x&gt;</b>');
    expect(html).toContain('aria-label="Barcode S&quot;1&#39;&lt;x&gt;"');
    expect(label.querySelectorAll('span')[1].textContent).toBe('Model serial: <b>');
  });

  it('draws the bars of the serial inside the quiet zones', () => {
    const svg = parse(serialLabelDocument(set(['QMH-1']), '80x58')).querySelector('svg.bars')!;
    const [, , width, height] = svg.getAttribute('viewBox')!.split(' ').map(Number);
    expect(height).toBe(48);
    const rects = [...svg.querySelectorAll('rect')].map((rect) => ({ x: Number(rect.getAttribute('x')), w: Number(rect.getAttribute('width')) }));
    expect(rects[0].x).toBe(10);
    expect(rects.at(-1)!.x + rects.at(-1)!.w).toBe(width - 10);
    expect(svg.getAttribute('preserveAspectRatio')).toBe('none');
  });
});
