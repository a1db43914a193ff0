import { describe, expect, it } from 'vitest';
import { receiptFileName } from './receiptFileName';
import { receiptNumber } from './receiptNumber';

describe('the transit receipt number', () => {
  const now = new Date('2026-01-02T23:30:00.000Z');
  it.each([
    { title: 'from the movement id, upper-cased', movement: 'ab12cd34-0000', expected: 'TR-20260102-AB12CD' },
    { title: 'a short id whole', movement: 'x1', expected: 'TR-20260102-X1' },
    { title: 'without an id, from the time in base 36', movement: undefined, expected: `TR-20260102-${now.getTime().toString(36).slice(0, 6).toUpperCase()}` },
  ])('$title', ({ movement, expected }) => expect(receiptNumber(movement, now)).toBe(expected));

  it('takes the UTC day of printing, not the local one', () => {
    expect(receiptNumber('abcdef', new Date('2026-03-31T23:59:59-05:00'))).toBe('TR-20260401-ABCDEF');
  });

  it.each([
    { number: 'TR-20260102-AB12CD', expected: 'transit-receipt-TR-20260102-AB12CD-5.pdf' },
    { number: 'TR/../x y', expected: 'transit-receipt-TR----x-y-5.pdf' },
  ])('names the file of $number so it stays in the temporary folder', ({ number, expected }) => {
    expect(receiptFileName(number, 5)).toBe(expected);
  });
});
