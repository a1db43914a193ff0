// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { StoredInvoiceStatus } from '../../invoices/index';
import { aReturn } from '../testing/aReturn';
import { eligibleReturnUnits } from './eligibleReturnUnits';
import { isReturnableInvoice } from './isReturnableInvoice';
import { returnsForInvoice } from './returnsForInvoice';

describe('eligibleReturnUnits', () => {
  const line = { productId: 'prod-1', quantity: 3 };
  const invoice = { id: 'inv-1', lines: [line] };
  it.each([
    ['no returns', [], 3],
    ['returns of 1 and 2 units, any status', [aReturn({ returnedQuantity: 1 }), aReturn({ id: 'ret-2', returnedQuantity: 2, status: 'Complete' })], 0],
    ['the same product on another invoice', [aReturn({ invoiceId: 'inv-2', returnedQuantity: 2 })], 3],
    ['another product on this invoice', [aReturn({ productId: 'prod-2', returnedQuantity: 2 })], 3],
    ['more returned than bought, never below 0', [aReturn({ returnedQuantity: 5 })], 0],
  ])('%s', (_case, returns, expected) => {
    expect(eligibleReturnUnits(invoice, line, returns)).toBe(expected);
  });

  // Two lines of one product share one count, but each offers at most its own quantity of what is left.
  it.each([
    ['nothing returned', 0, [2, 3]],
    ['3 of the 5 returned: 2 remain', 3, [2, 2]],
    ['1 returned', 1, [2, 3]],
    ['all 5 returned', 5, [0, 0]],
  ])('lines of 2 and 3 units of one product, %s', (_case, returned, expected) => {
    const lines = [
      { productId: 'prod-1', quantity: 2 },
      { productId: 'prod-1', quantity: 3 },
    ];
    const returns = returned > 0 ? [aReturn({ returnedQuantity: returned })] : [];
    expect(lines.map((each) => eligibleReturnUnits({ id: 'inv-1', lines }, each, returns))).toEqual(expected);
  });
});

describe('isReturnableInvoice', () => {
  it.each<[StoredInvoiceStatus, boolean]>([
    ['Draft', false],
    ['Cancelled', false],
    ['Sent', true],
    ['Overdue', true],
    ['Paid', true],
  ])('%s → %s', (status, expected) => {
    expect(isReturnableInvoice({ status })).toBe(expected);
  });
});

describe('returns of one invoice, newest first', () => {
  type Fields = { id: string; invoiceId?: string; createdAt: string };
  const fields: Fields[] = [
    { id: 'a', createdAt: '2026-03-02T09:00:00.000Z' },
    { id: 'b', createdAt: '2026-03-04T09:00:00.000Z' },
    { id: 'other', invoiceId: 'inv-2', createdAt: '2026-03-09T09:00:00.000Z' },
    { id: 'c', createdAt: '2026-03-02T09:00:00.000Z' },
  ];
  it('returns: only that invoice, latest createdAt first, ties kept in order', () => {
    expect(returnsForInvoice('inv-1', fields.map((one) => aReturn(one))).map((record) => record.id)).toEqual(['b', 'a', 'c']);
  });
});
