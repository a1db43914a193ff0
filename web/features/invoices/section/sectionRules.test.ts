// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { SectionIntent } from '../../../core/suite/SectionIntent';
import { InvoiceError } from '../api/InvoiceError';
import { paidShare } from '../drawer/paidShare';
import { DEFAULT_INVOICE_FILTERS } from '../rules/InvoiceFilters';
import { anInvoice } from '../testing/anInvoice';
import { applyInvoiceIntent } from './applyInvoiceIntent';
import { filteredInvoices, invoicePage, shownForStatus } from './invoiceListView';
import { reasonSuffix } from './reasonSuffix';

describe('reasonSuffix', () => {
  it.each<[unknown, string]>([
    [new InvoiceError('EMAIL_FAILED', { namespace: 'invoices', key: 'emailReason.not_configured' }), ': email isn’t set up for this workspace yet.'],
    [new Error('The mail server refused it.'), ': The mail server refused it.'],
    [new Error('  trailing blanks  '), ': trailing blanks.'],
    [new Error(''), '.'],
    ['a thrown text', '.'],
    [undefined, '.'],
  ])('%j → %j', (failure, expected) => {
    expect(reasonSuffix(failure)).toBe(expected);
  });
});

describe('paidShare', () => {
  it.each([
    [100, 0, 0],
    [100, 25, 0.25],
    [100, 100, 1],
    [100, 120, 1],
    [0, 0, 0],
    [0, 10, 0],
  ])('total %d, paid %d → %d', (total, amountPaid, expected) => {
    expect(paidShare({ total, amountPaid })).toBe(expected);
  });
});

describe('invoicePage', () => {
  const invoices = (count: number) => Array.from({ length: count }, (_, index) => anInvoice({ id: `inv-${index}` }));
  it.each([
    [23, 1, { page: 1, pages: 3, from: 1, to: 10 }],
    [23, 3, { page: 3, pages: 3, from: 21, to: 23 }],
    [5, 3, { page: 1, pages: 1, from: 1, to: 5 }],
    [0, 2, { page: 1, pages: 1, from: 0, to: 0 }],
    [20, 0, { page: 1, pages: 2, from: 1, to: 10 }],
  ])('%d shown, page %d asked', (count, requested, expected) => {
    const page = invoicePage(invoices(count), requested);
    expect(page).toMatchObject({ ...expected, total: count });
    expect(page.rows).toHaveLength(expected.to - expected.from + (count ? 1 : 0));
  });
});

describe('filteredInvoices and shownForStatus', () => {
  const now = new Date('2026-04-10T12:00:00');
  const overdue = anInvoice({ id: 'late', number: 'INV-2026-0001', customerName: 'Cibao', dueDate: '2026-03-20' });
  const draft = anInvoice({ id: 'draft', number: 'INV-2026-0002', status: 'Draft', customerName: 'Harbor', customerEmail: 'ap@harbor.example' });
  const paid = anInvoice({ id: 'paid', number: 'INV-2026-0003', status: 'Paid', customerName: 'Cibao', balanceDue: 0, amountPaid: 100 });

  it('counts every filter but the status tab, then shows the tab', () => {
    const view = filteredInvoices([overdue, draft, paid], { ...DEFAULT_INVOICE_FILTERS, status: 'Overdue', query: 'cibao' }, now);
    expect(view.counts).toMatchObject({ All: 2, Overdue: 1, Paid: 1, Draft: 0 });
    expect(shownForStatus(view.filtered, 'Overdue', now).map((invoice) => invoice.id)).toEqual(['late']);
    expect(shownForStatus(view.filtered, 'All', now).map((invoice) => invoice.id)).toEqual(['paid', 'late']);
  });
});

describe('applyInvoiceIntent', () => {
  const invoices = [anInvoice({ id: 'inv-7', number: 'INV-2026-0007' })];
  const intent = (fields: Partial<SectionIntent>): SectionIntent => ({ section: 'invoices', action: 'show-invoice', ...fields });
  it.each<[string, SectionIntent, ReturnType<typeof applyInvoiceIntent>]>([
    ['show-invoice by id', intent({ invoiceId: 'inv-7' }), { filters: { ...DEFAULT_INVOICE_FILTERS, query: 'INV-2026-0007' }, drawerId: 'inv-7' }],
    ['show-invoice by number', intent({ invoiceId: 'INV-2026-0007' }), { filters: { ...DEFAULT_INVOICE_FILTERS, query: 'INV-2026-0007' }, drawerId: 'inv-7' }],
    ['show-invoice of an unknown text', intent({ invoiceId: 'ZZ-9' }), { filters: { ...DEFAULT_INVOICE_FILTERS, query: 'ZZ-9' }, drawerId: null }],
    ['filter-overdue', intent({ action: 'filter-overdue' }), { filters: { ...DEFAULT_INVOICE_FILTERS, status: 'Overdue' } }],
    ['filter-representative', intent({ action: 'filter-representative', representativeId: 'rep-2' }), { filters: { ...DEFAULT_INVOICE_FILTERS, representativeId: 'rep-2' } }],
    ['new-invoice with a customer', intent({ action: 'new-invoice', customerId: 'CUST-0198' }), { openForm: { customerId: 'CUST-0198' } }],
    ['another action is only acknowledged', intent({ action: 'show-return' }), {}],
  ])('%s', (_case, given, expected) => {
    expect(applyInvoiceIntent(given, invoices)).toEqual(expected);
  });
});
