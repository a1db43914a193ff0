import { afterEach, describe, expect, it } from 'vitest';
import type { Store } from '../../../core/session/Store';
import type { Product } from '../model/Product';
import { LocalStockLedger } from './LocalStockLedger';
import { readLocalProducts } from './readLocalProducts';
import { writeLocalProducts } from './testing/writeLocalProducts';

const STORE: Store = { id: 'ledger', name: 'Ledger Store', shortName: 'Ledger', location: '', warehouse: '', inventoryFactor: 1, revenueFactor: 1, apiLocationId: 'ledger' };
const product = (sku: string, quantity: number, reorderPoint: number): Product => ({
  sku, name: `Product ${sku}`, category: '', quantity, reorderPoint, unitPrice: 1, location: '', status: 'In stock', updatedAt: '', taxable: true,
});

afterEach(() => localStorage.clear());

describe('the local stock ledger', () => {
  const ledger = () => {
    writeLocalProducts(STORE, [product('A', 5, 2), product('B', 1, 0)]);
    return new LocalStockLedger(STORE);
  };
  const stored = (sku: string) => readLocalProducts(STORE).find((each) => each.sku === sku)!;

  it.each<[string, number, number, Product['status']]>([
    ['above the reorder point', -2, 3, 'In stock'],
    ['down to the reorder point', -3, 2, 'Low stock'],
    ['down to nothing', -5, 0, 'Out of stock'],
    ['units back in', 4, 9, 'In stock'],
  ])('a change %s sets the status by the product’s own reorder point', (_case, delta, quantity, status) => {
    expect(ledger().apply([{ productKey: 'A', delta }])).toBeNull();
    expect(stored('A')).toMatchObject({ quantity, status });
  });

  it('writes nothing when one change of several is refused', () => {
    const refusal = ledger().apply([{ productKey: 'A', delta: -1 }, { productKey: 'B', delta: -2 }]);
    expect(refusal).toEqual({ reason: 'insufficient', level: { productKey: 'B', name: 'Product B', quantity: 1 }, delta: -2 });
    expect([stored('A').quantity, stored('B').quantity]).toEqual([5, 1]);
  });

  it('names a product the store does not have', () => {
    expect(ledger().apply([{ productKey: 'NOPE', delta: 1 }])).toEqual({ reason: 'unknown-product', productKey: 'NOPE' });
  });

  it('adds up two changes of one product before checking them', () => {
    expect(ledger().apply([{ productKey: 'A', delta: -3 }, { productKey: 'A', delta: -3 }])).toMatchObject({ reason: 'insufficient' });
    expect(stored('A').quantity).toBe(5);
  });
});
