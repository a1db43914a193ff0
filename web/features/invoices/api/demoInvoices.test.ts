// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { invoiceStatusCounts } from '../rules/invoiceStatusCounts';
import { demoInvoices } from './demoInvoices';

const NOW = new Date(2026, 2, 15, 12, 0);

describe('demoInvoices', () => {
  it.each([
    ['main', 12, 'INV-2026-0021', 'INV-2026-0032'],
    ['north', 5, 'INV-2026-0121', 'INV-2026-0125'],
    ['express', 4, 'INV-2026-0221', 'INV-2026-0224'],
    ['a-store-of-the-service', 12, 'INV-2026-0021', 'INV-2026-0032'],
  ])('%s: %i invoices numbered from the oldest', (store, count, first, last) => {
    const invoices = demoInvoices(store, NOW);
    expect(invoices).toHaveLength(count);
    expect([invoices[0].number, invoices[count - 1].number]).toEqual([first, last]);
    expect(invoices[0].id).toBe(`inv-${store}-${Number(first.slice(-4))}`);
  });

  it('builds the oldest main invoice from the catalogue at 18 % tax', () => {
    const [oldest] = demoInvoices('main', NOW);
    expect(oldest).toMatchObject({
      status: 'Paid',
      customerName: 'Cibao Builders Group',
      representativeId: 'rep-main-2',
      invoiceDate: '2026-01-12',
      dueDate: '2026-02-11',
      paymentTerms: 'Net 30',
      subtotal: 1899.9,
      tax: 341.98,
      total: 2241.88,
      amountPaid: 2241.88,
      balanceDue: 0,
      paidAt: '2026-01-27',
      sentAt: '2026-01-12T14:00:00.000Z',
      createdAt: '2026-01-12T14:00:00.000Z',
      emailedAt: null,
      rowVersion: 1,
    });
    expect(oldest.lines).toEqual([
      { id: 'line-1', productId: 'QMH-1042', productName: 'Cordless Impact Driver', quantity: 10, unitPrice: 189.99, subtotal: 1899.9, serialUnits: ['WQZ-1042-0100', 'WQZ-1042-0101'] },
    ]);
    expect(oldest.payments).toEqual([{ id: 'pay-main-21', amount: 2241.88, paidAt: '2026-01-27', method: 'Card', note: '', createdBy: 'Daniel Ferrand' }]);
  });

  it('gives a part payment as a deposit, a draft no sent time and a cancelled one no balance', () => {
    const invoices = demoInvoices('main', NOW);
    const deposit = invoices.find((invoice) => invoice.amountPaid > 0 && invoice.status === 'Sent')!;
    expect(deposit.payments[0].note).toBe('Deposit');
    expect(deposit.balanceDue).toBeCloseTo(deposit.total - deposit.amountPaid, 2);
    const draft = invoices.find((invoice) => invoice.status === 'Draft')!;
    expect([draft.sentAt, draft.paidAt, draft.representativeId]).toEqual([null, null, 'rep-main-1']);
    const cancelled = invoices.find((invoice) => invoice.status === 'Cancelled')!;
    expect([cancelled.balanceDue, cancelled.representativeId]).toEqual([0, null]);
  });

  it('shows the sent ones as pending or overdue until e-mailed', () => {
    expect(invoiceStatusCounts(demoInvoices('main', NOW), NOW)).toEqual({ All: 12, Draft: 1, Pending: 3, Sent: 0, Overdue: 2, Paid: 5, Cancelled: 1 });
  });

  it('writes due on receipt for terms of 0 days and paid-on days never after today', () => {
    const express = demoInvoices('express', NOW);
    const onReceipt = express.filter((invoice) => invoice.paymentTerms === 'Due on receipt');
    expect(onReceipt.map((invoice) => [invoice.invoiceDate, invoice.dueDate, invoice.paidAt])).toEqual([
      ['2026-02-27', '2026-02-27', '2026-02-28'],
      ['2026-03-11', '2026-03-11', '2026-03-12'],
    ]);
  });
});
