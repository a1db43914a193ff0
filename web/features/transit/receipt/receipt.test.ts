// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { setDocumentBrand } from '../../../core/branding/documentBrandState';
import type { TransitReceipt } from '../model/TransitReceipt';
import { buildTransitReceiptDocument, receiptTotals } from './buildTransitReceiptDocument';
import { receiptFileName } from './receiptFileName';
import { receiptNumber } from './receiptNumber';

const RECEIPT: TransitReceipt = {
  receipt_number: 'TR-20260102-AB12CD',
  date: '2026-01-02T10:00:00Z',
  from_location: 'Repair',
  to_location: 'Supplier warranty',
  items: [
    { product_id: 'p1', product_name: 'Driver', quantity: 2, unit_cost: 0 },
    { product_id: 'p2', product_name: 'Tire', quantity: 3, unit_cost: 0, serial_numbers: ['SN-1', 'SN-2'] },
  ],
};

/** Every text of the document, depth first. */
function textsOf(node: unknown): string[] {
  if (typeof node === 'string') return [node];
  if (Array.isArray(node)) return node.flatMap(textsOf);
  if (node === null || typeof node !== 'object') return [];
  return Object.entries(node).flatMap(([key, value]) => (key === 'text' && typeof value === 'string' ? [value] : key === 'image' ? [] : textsOf(value)));
}

describe('the transit receipt number', () => {
  const now = new Date('2026-01-02T23:30:00.000Z');
  it.each([
    { title: 'from the movement id, upper-cased', movement: 'ab12cd34-0000', createdAt: undefined, expected: 'TR-20260102-AB12CD' },
    { title: 'a short id whole', movement: 'x1', createdAt: undefined, expected: 'TR-20260102-X1' },
    { title: 'without an id, from the time in base 36', movement: undefined, createdAt: undefined, expected: `TR-20260102-${now.getTime().toString(36).slice(0, 6).toUpperCase()}` },
    { title: 'a past movement on its own day', movement: 'ffe0aa11', createdAt: '2025-01-02T08:00:00Z', expected: 'TR-20250102-FFE0AA' },
    { title: 'a past movement without a time', movement: 'abc', createdAt: null, expected: 'TR--ABC' },
  ])('$title', ({ movement, createdAt, expected }) => expect(receiptNumber(movement, now, createdAt)).toBe(expected));

  it('takes the UTC day of printing, not the local one', () => {
    expect(receiptNumber('abcdef', new Date('2026-03-31T23:59:59-05:00'))).toBe('TR-20260401-ABCDEF');
  });

  it.each([
    { number: 'TR-20260102-AB12CD', expected: 'transit-receipt-TR-20260102-AB12CD-5.pdf' },
    { number: 'TR-2026/../../x y', expected: 'transit-receipt-TR-2026_______x_y-5.pdf' },
    { number: 'TR_ok-é', expected: 'transit-receipt-TR_ok-_-5.pdf' },
  ])('names the file of $number so it stays in the temporary folder', ({ number, expected }) => {
    expect(receiptFileName(number, 5)).toBe(expected);
  });
});

describe('the transit receipt document', () => {
  it('totals 5 items and $0.00 without unit costs', () => {
    expect(receiptTotals(RECEIPT)).toEqual({ items: 5, value: '$0.00' });
    const texts = textsOf(buildTransitReceiptDocument(RECEIPT).content);
    expect(texts).toEqual(expect.arrayContaining(['Total Items:', '5', 'Total Value:', '$0.00', 'January 2, 2026']));
  });

  it('prints the serials for the id when an item has them, else the id', () => {
    const texts = textsOf(buildTransitReceiptDocument(RECEIPT).content);
    expect(texts).toContain('SN-1, SN-2');
    expect(texts.filter((text) => text === 'p1')).toHaveLength(2);
  });

  it('prints notes and the preparer only when given', () => {
    expect(textsOf(buildTransitReceiptDocument(RECEIPT).content)).not.toContain('NOTES');
    const full = textsOf(buildTransitReceiptDocument({ ...RECEIPT, notes: 'Fragile', prepared_by: 'sam.staff' }).content);
    expect(full).toEqual(expect.arrayContaining(['NOTES', 'Fragile', 'Prepared By', 'sam.staff', 'Received By']));
  });

  it('lays out a portrait letter page with the page count in the footer', () => {
    const document = buildTransitReceiptDocument(RECEIPT);
    expect(document).toMatchObject({ pageSize: 'LETTER', pageOrientation: 'portrait', pageMargins: [30, 30, 30, 45] });
    expect((document.footer as (page: number, pages: number) => { text: string })(1, 2).text).toBe('PAGE 1 OF 2');
  });
});

describe('the transit receipt’s company line', () => {
  it('names the workspace, else the product', () => {
    expect(textsOf(buildTransitReceiptDocument(RECEIPT))).toContain('QUILLMARSH');
    setDocumentBrand({ name: 'Harbor Goods', details: [] });
    try {
      expect(textsOf(buildTransitReceiptDocument(RECEIPT))).toContain('HARBOR GOODS');
      expect(textsOf(buildTransitReceiptDocument(RECEIPT))).not.toContain('QUILLMARSH');
    } finally {
      setDocumentBrand(undefined);
    }
  });
});
