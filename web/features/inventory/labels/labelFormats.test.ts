import { afterEach, describe, expect, it, vi } from 'vitest';
import { formatsForPrinter, isLabelFormat } from './labelFormats';
import { LABEL_FORMAT_KEY, readLabelFormat, saveLabelFormat } from './labelFormatStorage';

afterEach(() => {
  vi.restoreAllMocks();
  localStorage.clear();
});

describe('label formats', () => {
  it.each([
    { kind: 'label' as const, ids: ['ql-62x29', 'ql-62x100', '4x6', '80x58'] },
    { kind: 'sheet' as const, ids: ['letter-10', 'letter-6'] },
  ])('lists the $kind formats in table order', ({ kind, ids }) => {
    expect(formatsForPrinter(kind)).toEqual(ids);
  });

  it.each([
    ['80x58', true],
    ['letter-6', true],
    ['ql-99', false],
    ['', false],
    [null, false],
    ['toString', false],
    ['80X58', false],
  ])('isLabelFormat(%j) is %s', (value, known) => {
    expect(isLabelFormat(value)).toBe(known);
  });
});

describe('stored format choice', () => {
  it.each([
    { stored: 'letter-10', read: 'letter-10' },
    { stored: 'ql-99', read: '80x58' },
    { stored: '', read: '80x58' },
    { stored: null, read: '80x58' },
  ])('reads $stored as $read', ({ stored, read }) => {
    if (stored !== null) localStorage.setItem(LABEL_FORMAT_KEY, stored);
    expect(readLabelFormat()).toBe(read);
  });

  it('reads the default when storage refuses access', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    expect(readLabelFormat()).toBe('80x58');
  });

  it('saves the id as plain text and ignores a full storage', () => {
    saveLabelFormat('4x6');
    expect(localStorage.getItem(LABEL_FORMAT_KEY)).toBe('4x6');
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    expect(() => saveLabelFormat('letter-6')).not.toThrow();
  });
});
