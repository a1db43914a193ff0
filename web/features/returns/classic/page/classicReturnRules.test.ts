// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { boundQuantity, eligibleLineUnits, exchangeDifference, priceDifferenceText, returnLimit } from './classicReturnRules';
import type { ClassicReturnInvoice, ClassicReturnLine } from './classicReturnTypes';

const line = (productId: string, quantity: number): ClassicReturnLine => ({
  product_id: productId,
  product_name: productId,
  quantity,
  unit_price: 10,
  subtotal: quantity * 10,
});

const invoiceOf = (...lines: ClassicReturnLine[]): ClassicReturnInvoice => ({
  id: 'i',
  invoice_number: 'INV-2026-0008',
  invoice_date: '2026-03-01',
  status: 'sent',
  total: 0,
  notes: null,
  customer: { name: 'Ana', email: '' },
  line_items: lines,
});

describe('the units a line still offers', () => {
  const five = line('drill', 5);
  const two = line('saw', 2);
  const three = line('saw', 3);
  it.each<[string, ClassicReturnInvoice, ClassicReturnLine, Record<string, number> | undefined, number, number]>([
    ['5 bought, 2 returned', invoiceOf(five), five, { drill: 2 }, 3, 3],
    ['nothing returned yet', invoiceOf(five), five, undefined, 5, 5],
    ['all returned: still one offered, the service decides', invoiceOf(five), five, { drill: 5 }, 0, 1],
    ['more returned than bought', invoiceOf(five), five, { drill: 7 }, 0, 1],
    ['another product returned', invoiceOf(five, two), five, { saw: 2 }, 5, 5],
    ['lines of 2 and 3 of one product, 3 returned: the 2-line keeps 2', invoiceOf(two, three), two, { saw: 3 }, 2, 2],
    ['the same, the 3-line keeps 2', invoiceOf(two, three), three, { saw: 3 }, 2, 2],
    ['the same, 4 returned', invoiceOf(two, three), three, { saw: 4 }, 1, 1],
  ])('%s', (_case, invoice, chosen, returned, eligible, limit) => {
    const units = eligibleLineUnits(invoice, chosen, returned);
    expect(units).toBe(eligible);
    expect(returnLimit(units)).toBe(limit);
  });
});

describe('boundQuantity', () => {
  it.each([
    [9, 3, 3],
    [0, 3, 1],
    [-2, 3, 1],
    [2.7, 3, 2],
    [Number.NaN, 3, 1],
    [2, 3, 2],
  ])('%d of at most %d is sent as %d', (typed, limit, sent) => {
    expect(boundQuantity(typed, limit)).toBe(sent);
  });
});

describe('the price difference', () => {
  it.each([
    [exchangeDifference(30, 1, 25, 1), 'Additional amount due: $5.00'],
    [exchangeDifference(10, 2, 25, 1), 'Lower-priced exchange selected. Handle difference according to store policy ($5.00).'],
    [exchangeDifference(0.1, 3, 0.3, 1), 'Even exchange.'],
    [exchangeDifference(undefined, 2, 12.5, 1), 'Lower-priced exchange selected. Handle difference according to store policy ($12.50).'],
    [exchangeDifference(1250, 1, 0, 0), 'Additional amount due: $1,250.00'],
  ])('%d reads %j', (difference, text) => {
    expect(priceDifferenceText(difference)).toBe(text);
  });
});
