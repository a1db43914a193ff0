import { describe, expect, it } from 'vitest';
import { drawProductId, writeDemoList } from './demoListStore';

/** A seeded random: the same sequence on every run. */
const seeded = (values: number[]) => () => values.shift() ?? 0;

describe('new demo products', () => {
  it.each([
    [[0], [], 'QMH-5000'],
    [[0.99999], [], 'QMH-8999'],
    [[0.5, 0.5, 0.25], ['QMH-7000'], 'QMH-6000'],
    [[0, 0, 0, 0.00025], ['QMH-5000'], 'QMH-5001'],
  ])('random %j with %j taken draws %s', (values, taken, id) => {
    expect(drawProductId(new Set(taken), seeded([...values]))).toBe(id);
  });

  it('a full storage refuses the write and says so', () => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = () => {
      throw new DOMException('full', 'QuotaExceededError');
    };
    try {
      expect(writeDemoList('qmh_commerce_products', [{ id: 'x' }])).toBe(false);
    } finally {
      Storage.prototype.setItem = setItem;
    }
    expect(writeDemoList('qmh_commerce_products', [{ id: 'x' }])).toBe(true);
  });
});
