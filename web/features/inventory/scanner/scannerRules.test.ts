// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { demoProductLookup } from './demoProductLookup';
import { receiveDoneMessage } from './receiveDoneMessage';
import { validateReceiveUnits, type ReceiveUnitsValues } from './validateReceiveUnits';
import { EMPTY_SCAN_RECEIVE, validateScanReceive, type ScanReceiveValues } from './validateScanReceive';

describe('validateScanReceive', () => {
  const good: ScanReceiveValues = { ...EMPTY_SCAN_RECEIVE, sku: 'qmh-2000', price: '10' };
  it.each<{ title: string; change: Partial<ScanReceiveValues>; errors: Record<string, string> }>([
    { title: 'a complete form', change: {}, errors: {} },
    { title: 'price 0', change: { price: '0' }, errors: {} },
    { title: 'a blank SKU', change: { sku: ' ' }, errors: { sku: 'Enter a SKU for the new product.' } },
    { title: 'a blank price', change: { price: '' }, errors: { price: 'Enter the price.' } },
    { title: 'price -1', change: { price: '-1' }, errors: { price: 'Price can’t be negative.' } },
    { title: 'no units', change: { quantity: '' }, errors: { quantity: 'Units received must be at least 1.' } },
    { title: '0 units', change: { quantity: '0' }, errors: { quantity: 'Units received must be at least 1.' } },
    { title: '2.5 units', change: { quantity: '2.5' }, errors: { quantity: 'Units received must be a whole number.' } },
  ])('$title', ({ change, errors }) => {
    expect(validateScanReceive({ ...good, ...change })).toEqual(errors);
  });
});

describe('validateReceiveUnits', () => {
  it.each<{ title: string; values: ReceiveUnitsValues; errors: Record<string, string> }>([
    { title: '3 units and a note', values: { quantity: '3', note: 'Supplier delivery' }, errors: {} },
    { title: 'blank units', values: { quantity: ' ', note: '' }, errors: { quantity: 'Units received must be at least 1.' } },
    { title: '0 units', values: { quantity: '0', note: '' }, errors: { quantity: 'Units received must be at least 1.' } },
    { title: '1.5 units', values: { quantity: '1.5', note: '' }, errors: { quantity: 'Units received must be a whole number.' } },
    { title: 'a note of 500 characters and blanks around', values: { quantity: '1', note: ` ${'n'.repeat(500)} ` }, errors: {} },
    { title: 'a note of 501 characters', values: { quantity: '1', note: 'n'.repeat(501) }, errors: { note: 'The note can be at most 500 characters.' } },
  ])('$title', ({ values, errors }) => {
    expect(validateReceiveUnits(values)).toEqual(errors);
  });

  it.each([
    { count: 1, text: '1 unit of Drill received.' },
    { count: 3, text: '3 units of Drill received.' },
  ])('done message for $count', ({ count, text }) => {
    expect(receiveDoneMessage(count, 'Drill')).toBe(text);
  });
});

describe('demoProductLookup', () => {
  it.each([
    { code: 'qmh-1042', sku: 'QMH-1042' },
    { code: ' 012345678905 ', sku: 'QMH-1042' },
    { code: 'multimeter', sku: 'QMH-2754' },
    { code: '   ', sku: null },
    { code: '999', sku: null },
  ])('$code', async ({ code, sku }) => {
    expect((await demoProductLookup(code))?.sku ?? null).toBe(sku);
  });
});
