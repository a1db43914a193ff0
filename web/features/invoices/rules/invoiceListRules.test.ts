// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Invoice } from '../model/Invoice';
import { anInvoice } from '../testing/anInvoice';
import { customerInvoiceHistory } from './customerInvoiceHistory';
import { filterInvoices } from './filterInvoices';
import { DEFAULT_INVOICE_FILTERS, type InvoiceFilters } from './InvoiceFilters';
import { invoiceAttention } from './invoiceAttention';
import { invoiceKpis } from './invoiceKpis';
import { invoicePeriodStart } from './invoicePeriodStart';
import { invoiceStatusCounts } from './invoiceStatusCounts';

const NOW = new Date(2026, 2, 15, 12, 0);
const EMAILED = '2026-03-02T10:00:00Z';
const payment = (amount: number, paidAt: string) => ({ id: `p-${paidAt}-${amount}`, amount, paidAt, method: 'Cash', note: '', createdBy: 'Olivia' });

// One invoice of every display status, with representatives, lines and payments to filter on.
const BOOK: Invoice[] = [
  anInvoice({ id: 'draft', number: 'INV-2026-0007', status: 'Draft', invoiceDate: '2026-03-14', dueDate: '2026-04-13', total: 50, balanceDue: 50 }),
  anInvoice({
    id: 'pending',
    number: 'INV-2026-0006',
    invoiceDate: '2026-03-10',
    dueDate: '2026-03-18',
    total: 300,
    balanceDue: 300,
    representativeId: 'rep-1',
    lines: [{ id: 'l1', productId: 'p-42', productName: 'Cordless Impact Driver', quantity: 1, unitPrice: 300, subtotal: 300, serialUnits: ['WQZ-1042-0107'] }],
  }),
  anInvoice({ id: 'sent', number: 'INV-2026-0005', invoiceDate: '2026-03-05', dueDate: '2026-03-22', emailedAt: EMAILED, total: 200, amountPaid: 50, balanceDue: 150, payments: [payment(50, '2026-03-06')], representativeId: 'rep-2' }),
  anInvoice({ id: 'overdue', number: 'INV-2026-0004', invoiceDate: '2026-02-01', dueDate: '2026-03-01', total: 80, balanceDue: 80, customerEmail: '' }),
  anInvoice({ id: 'older-overdue', number: 'INV-2026-0003', invoiceDate: '2026-01-20', dueDate: '2026-02-10', total: 70, balanceDue: 70, emailedAt: EMAILED }),
  anInvoice({ id: 'paid', number: 'INV-2026-0002', status: 'Paid', invoiceDate: '2026-03-01', dueDate: '2026-03-31', total: 120, amountPaid: 120, balanceDue: 0, payments: [payment(120, '2026-03-01')] }),
  anInvoice({ id: 'cancelled', number: 'INV-2025-0099', status: 'Cancelled', invoiceDate: '2025-12-30', dueDate: '2026-01-30', total: 40, balanceDue: 0, payments: [payment(5, '2026-03-02'), payment(9, '2026-02-27')] }),
];

const ids = (invoices: Invoice[]) => invoices.map((invoice) => invoice.id);
const filtered = (filters: Partial<InvoiceFilters>) => ids(filterInvoices(BOOK, { ...DEFAULT_INVOICE_FILTERS, ...filters }, NOW));

describe('invoicePeriodStart', () => {
  it.each<[InvoiceFilters['period'], Date, Date | null]>([
    ['all', NOW, null],
    ['month', NOW, new Date(2026, 2, 1)],
    ['30d', new Date(2026, 2, 31, 18, 0), new Date(2026, 2, 2)],
    ['quarter', new Date(2026, 4, 15, 9, 0), new Date(2026, 3, 1)],
    ['quarter', new Date(2026, 0, 1, 0, 1), new Date(2026, 0, 1)],
    ['year', NOW, new Date(2026, 0, 1)],
  ])('%s on %s', (period, now, start) => {
    expect(invoicePeriodStart(period, now)).toEqual(start);
  });
});

describe('filterInvoices', () => {
  it.each<{ title: string; filters: Partial<InvoiceFilters>; kept: string[] }>([
    { title: 'newest first by date, then number', filters: {}, kept: ['draft', 'pending', 'sent', 'paid', 'overdue', 'older-overdue', 'cancelled'] },
    { title: 'this month', filters: { period: 'month' }, kept: ['draft', 'pending', 'sent', 'paid'] },
    { title: 'this year, oldest first', filters: { period: 'year', sort: 'oldest' }, kept: ['older-overdue', 'overdue', 'paid', 'sent', 'pending', 'draft'] },
    { title: 'due in the next week', filters: { due: 'next7' }, kept: ['pending', 'sent'] },
    { title: 'one representative', filters: { representativeId: 'rep-2' }, kept: ['sent'] },
    { title: 'without representative', filters: { representativeId: 'none', period: 'month' }, kept: ['draft', 'paid'] },
    { title: 'part of a serial in another case', filters: { query: '  wqz-1042-01 ' }, kept: ['pending'] },
    { title: 'a product id', filters: { query: 'P-42' }, kept: ['pending'] },
    { title: 'a number', filters: { query: 'inv-2025' }, kept: ['cancelled'] },
    { title: 'by amount', filters: { sort: 'amount' }, kept: ['pending', 'sent', 'paid', 'overdue', 'older-overdue', 'draft', 'cancelled'] },
    { title: 'by balance', filters: { sort: 'balance' }, kept: ['pending', 'sent', 'overdue', 'older-overdue', 'draft', 'paid', 'cancelled'] },
  ])('$title', ({ filters, kept }) => {
    expect(filtered(filters)).toEqual(kept);
  });

  it('keeps the given order of invoices due on the same day', () => {
    const same = ['c', 'a', 'b'].map((id) => anInvoice({ id, number: `INV-2026-000${id}`, dueDate: '2026-04-01' }));
    const sorted = filterInvoices([anInvoice({ id: 'late', dueDate: '2026-05-01' }), ...same, anInvoice({ id: 'early', dueDate: '2026-03-01' })], { ...DEFAULT_INVOICE_FILTERS, sort: 'due' }, NOW);
    expect(ids(sorted)).toEqual(['early', 'c', 'a', 'b', 'late']);
  });

  it('does not apply the status tab', () => {
    expect(filtered({ status: 'Paid' })).toHaveLength(BOOK.length);
  });
});

describe('counts, key figures and attention', () => {
  it('counts each display status once', () => {
    expect(invoiceStatusCounts(BOOK, NOW)).toEqual({ All: 7, Draft: 1, Pending: 1, Sent: 1, Overdue: 2, Paid: 1, Cancelled: 1 });
  });

  it('sums what is open, late, due this week and collected this month', () => {
    expect(invoiceKpis(BOOK, NOW)).toEqual({
      outstanding: 600,
      openCount: 4,
      overdue: 150,
      overdueCount: 2,
      // Payments of March, the cancelled invoice's too; February's is left out.
      collectedThisMonth: 175,
      dueThisWeek: 450,
      dueThisWeekCount: 2,
      drafts: 1,
    });
  });

  it('lists the oldest debt first and only reminds customers with an e-mail', () => {
    const attention = invoiceAttention(BOOK, NOW);
    expect(ids(attention.overdue)).toEqual(['older-overdue', 'overdue']);
    expect(attention.overdueTotal).toBe(150);
    expect(ids(attention.remindable)).toEqual(['older-overdue']);
    expect(ids(attention.drafts)).toEqual(['draft']);
    expect(ids(attention.dueSoon)).toEqual(['pending', 'sent']);
    expect(attention.dueSoonTotal).toBe(450);
  });

  it('adds cents without binary noise', () => {
    const cents = [0.1, 0.2].map((balanceDue, i) => anInvoice({ id: `c${i}`, balanceDue, dueDate: '2026-03-16' }));
    expect(invoiceKpis(cents, NOW).outstanding).toBe(0.3);
  });
});

describe('customerInvoiceHistory', () => {
  const own = BOOK.map((invoice, i) => ({ ...invoice, customerId: i % 2 === 0 ? 'c-1' : 'c-2' }));

  it('gives the newest invoices of the customer and what is still owed', () => {
    const history = customerInvoiceHistory(own, 'c-1', 2, NOW);
    expect(history.count).toBe(4);
    expect(ids(history.recent)).toEqual(['draft', 'sent']);
    expect(history.outstanding).toBe(220);
  });

  it('is empty for a customer without invoices', () => {
    expect(customerInvoiceHistory(own, 'c-404', 5, NOW)).toEqual({ count: 0, recent: [], outstanding: 0 });
  });
});
