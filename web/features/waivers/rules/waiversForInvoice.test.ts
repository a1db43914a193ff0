// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { aWaiver } from '../testing/aWaiver';
import { waiversForInvoice } from './waiversForInvoice';

describe('waivers of one invoice, newest first', () => {
  const fields = [
    { id: 'a', createdAt: '2026-03-02T09:00:00.000Z' },
    { id: 'b', createdAt: '2026-03-04T09:00:00.000Z' },
    { id: 'other', invoiceId: 'inv-2', createdAt: '2026-03-09T09:00:00.000Z' },
    { id: 'c', createdAt: '2026-03-02T09:00:00.000Z' },
  ];

  it('only that invoice, latest createdAt first, ties kept in order', () => {
    expect(waiversForInvoice('inv-1', fields.map((one) => aWaiver(one))).map((record) => record.id)).toEqual(['b', 'a', 'c']);
  });

  it('a waiver made without an invoice belongs to none', () => {
    expect(waiversForInvoice('inv-1', [aWaiver({ invoiceId: null })])).toEqual([]);
  });
});
