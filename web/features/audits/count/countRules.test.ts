// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import type { CountLine, CountSession } from '../model/CountSession';
import { scanResult } from './scanResult';
import { validateTypedCounts } from './validateTypedCounts';

afterEach(() => setModuleLanguage('en'));

describe('validateTypedCounts', () => {
  it.each<{ text: string; error?: string }>([
    { text: '2.5', error: 'Count whole units only.' },
    { text: '-1', error: 'The count can’t be negative.' },
    { text: 'seven', error: 'Enter the number of units counted.' },
    { text: 'Infinity', error: 'Enter the number of units counted.' },
    { text: '   ' },
    { text: '0' },
    { text: '12' },
  ])('"$text"', ({ text, error }) => {
    expect(validateTypedCounts({ 'p-1': text })).toEqual(error ? { 'count.p-1': error } : {});
  });

  it('speaks the user’s language', () => {
    setModuleLanguage('es');
    expect(validateTypedCounts({ a: '1.5' })).toEqual({ 'count.a': 'Cuenta solo unidades enteras.' });
  });
});

const serial = (scanned: number): CountLine => ({ sku: 'QMH-1', productId: 'p-1', product: 'Meter', location: '', expectedQuantity: 3, countedQuantity: null, mode: 'serial', scanned, missing: 0 });
const quantity = (counted: number | null): CountLine => ({ sku: 'QMH-2', product: 'Gloves', location: '', expectedQuantity: 2, countedQuantity: counted });
const count = (...lines: CountLine[]): CountSession => ({ id: 'C', storeId: 's', scope: 'x', status: 'In progress', startedAt: '', completedAt: null, performedBy: '', lines });

describe('scanResult', () => {
  it.each<{ title: string; before: CountSession; after: CountSession; accepted?: string[]; result: ReturnType<typeof scanResult> }>([
    { title: 'a serial counts 1 of 3', before: count(serial(0)), after: count(serial(1)), result: { ok: true, message: 'Counted Meter — 1 of 3' } },
    { title: 'the same serial again', before: count(serial(1)), after: count(serial(1)), accepted: ['sn-1'], result: { ok: false, message: 'Already counted' } },
    { title: 'a code that matched nothing', before: count(serial(1)), after: count(serial(1)), result: { ok: false, message: 'Not expected in this count' } },
    { title: 'a quantity line, uncounted before', before: count(quantity(null)), after: count(quantity(1)), result: { ok: true, message: 'Counted Gloves — 1 so far' } },
    { title: 'a quantity line at its expected quantity', before: count(quantity(2)), after: count(quantity(2)), accepted: ['sn-1'], result: { ok: false, message: 'Already counted' } },
    { title: 'a line new in the answer does not count', before: count(), after: count(serial(1)), result: { ok: false, message: 'Not expected in this count' } },
  ])('$title', ({ before, after, accepted = [], result }) => {
    expect(scanResult(before, after, 'SN-1', new Set(accepted))).toEqual(result);
  });
});
