// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import type { Invoice } from '../model/Invoice';
import type { InvoiceStatus } from '../model/InvoiceStatus';
import { anInvoice } from '../testing/anInvoice';
import { editLockReason } from './editLockReason';
import { invoiceActions, type InvoiceActions } from './invoiceActions';
import { invoiceDisplayStatus } from './invoiceDisplayStatus';
import { invoiceDueText } from './invoiceDueText';
import { invoiceStatusOptions } from './invoiceStatusOptions';
import { isDueSoon } from './isDueSoon';

const NOW = new Date(2026, 2, 15, 12, 0);
const due = (days: number) => new Date(2026, 2, 15 + days).toISOString().slice(0, 10);
const EMAILED = '2026-03-02T10:00:00Z';

afterEach(() => setModuleLanguage('en'));

describe('invoiceDisplayStatus', () => {
  it.each<{ title: string; invoice: Invoice; status: InvoiceStatus }>([
    { title: 'sent, due yesterday, a cent owed', invoice: anInvoice({ dueDate: due(-1), balanceDue: 0.01 }), status: 'Overdue' },
    { title: 'sent, due yesterday, nothing owed, not e-mailed', invoice: anInvoice({ dueDate: due(-1), balanceDue: 0 }), status: 'Pending' },
    { title: 'sent, due yesterday, nothing owed, e-mailed', invoice: anInvoice({ dueDate: due(-1), balanceDue: 0, emailedAt: EMAILED }), status: 'Sent' },
    { title: 'sent and due today', invoice: anInvoice({ dueDate: due(0) }), status: 'Pending' },
    { title: 'e-mailed and due later', invoice: anInvoice({ emailedAt: EMAILED }), status: 'Sent' },
    { title: 'stored overdue whatever its dates', invoice: anInvoice({ status: 'Overdue', dueDate: due(30) }), status: 'Overdue' },
    { title: 'a draft past its due date', invoice: anInvoice({ status: 'Draft', dueDate: due(-9) }), status: 'Draft' },
    { title: 'paid', invoice: anInvoice({ status: 'Paid', balanceDue: 0 }), status: 'Paid' },
    { title: 'cancelled', invoice: anInvoice({ status: 'Cancelled', dueDate: due(-9), balanceDue: 0 }), status: 'Cancelled' },
  ])('$title: $status', ({ invoice, status }) => {
    expect(invoiceDisplayStatus(invoice, NOW)).toBe(status);
  });
});

describe('due texts and due soon', () => {
  it.each<{ title: string; invoice: Invoice; text: string; soon: boolean }>([
    { title: 'due today', invoice: anInvoice({ dueDate: due(0) }), text: 'Due today', soon: true },
    { title: 'due in exactly 7 days', invoice: anInvoice({ dueDate: due(7) }), text: 'Due in 7 days', soon: true },
    { title: 'due in 8 days', invoice: anInvoice({ dueDate: due(8) }), text: 'Due in 8 days', soon: false },
    { title: 'due tomorrow', invoice: anInvoice({ dueDate: due(1), emailedAt: EMAILED }), text: 'Due in 1 day', soon: true },
    { title: 'one day late', invoice: anInvoice({ dueDate: due(-1) }), text: '1 day overdue', soon: false },
    { title: 'three days late', invoice: anInvoice({ dueDate: due(-3) }), text: '3 days overdue', soon: false },
    { title: 'paid on a day', invoice: anInvoice({ status: 'Paid', paidAt: '2026-03-10', balanceDue: 0 }), text: 'Paid Mar 10, 2026', soon: false },
    { title: 'paid without a day', invoice: anInvoice({ status: 'Paid', balanceDue: 0 }), text: 'Paid', soon: false },
    { title: 'a draft', invoice: anInvoice({ status: 'Draft', dueDate: due(2) }), text: '', soon: false },
    { title: 'cancelled', invoice: anInvoice({ status: 'Cancelled', dueDate: due(2) }), text: '', soon: false },
  ])('$title', ({ invoice, text, soon }) => {
    expect(invoiceDueText(invoice, NOW)).toBe(text);
    expect(isDueSoon(invoice, NOW)).toBe(soon);
  });

  it('writes the due text in Spanish', () => {
    setModuleLanguage('es');
    expect(invoiceDueText(anInvoice({ dueDate: due(-2) }), NOW)).toBe('Vencida hace 2 días');
    expect(invoiceDueText(anInvoice({ status: 'Paid', paidAt: '2026-03-10' }), NOW)).toBe('Pagada el 10 mar 2026');
  });
});

const NONE: InvoiceActions = { send: false, recordPayment: false, email: false, pdf: false, remind: false, cancel: false, delete: false };

describe('invoiceActions and invoiceStatusOptions', () => {
  it.each<{ title: string; invoice: Invoice; actions: Partial<InvoiceActions>; options: InvoiceStatus[] }>([
    {
      title: 'a draft without customer e-mail',
      invoice: anInvoice({ status: 'Draft', customerEmail: '  ' }),
      actions: { send: true, pdf: true, cancel: true, delete: true },
      options: ['Pending', 'Cancelled'],
    },
    {
      title: 'a draft with an e-mail',
      invoice: anInvoice({ status: 'Draft' }),
      actions: { send: true, pdf: true, cancel: true, delete: true },
      options: ['Pending', 'Sent', 'Cancelled'],
    },
    {
      title: 'pending, due in 2 days: no reminder before it is e-mailed or overdue',
      invoice: anInvoice({ dueDate: due(2) }),
      actions: { recordPayment: true, email: true, pdf: true, cancel: true },
      options: ['Sent', 'Paid', 'Cancelled'],
    },
    {
      title: 'e-mailed, due in 2 days',
      invoice: anInvoice({ dueDate: due(2), emailedAt: EMAILED }),
      actions: { recordPayment: true, email: true, pdf: true, remind: true, cancel: true },
      options: ['Paid', 'Cancelled'],
    },
    {
      title: 'e-mailed, due in 3 days',
      invoice: anInvoice({ dueDate: due(3), emailedAt: EMAILED }),
      actions: { recordPayment: true, email: true, pdf: true, remind: true, cancel: true },
      options: ['Paid', 'Cancelled'],
    },
    {
      title: 'e-mailed, due in 4 days',
      invoice: anInvoice({ dueDate: due(4), emailedAt: EMAILED }),
      actions: { recordPayment: true, email: true, pdf: true, cancel: true },
      options: ['Paid', 'Cancelled'],
    },
    {
      title: 'pending and overdue',
      invoice: anInvoice({ dueDate: due(-1) }),
      actions: { recordPayment: true, email: true, pdf: true, remind: true, cancel: true },
      options: ['Sent', 'Paid', 'Cancelled'],
    },
    {
      title: 'issued with one payment and a balance left',
      invoice: anInvoice({ amountPaid: 40, balanceDue: 60, payments: [] }),
      actions: { recordPayment: true, email: true, pdf: true },
      options: ['Sent', 'Paid'],
    },
    {
      title: 'issued without customer e-mail',
      invoice: anInvoice({ customerEmail: '' }),
      actions: { recordPayment: true, email: true, pdf: true, cancel: true },
      options: ['Paid', 'Cancelled'],
    },
    {
      title: 'issued, paid down to nothing but not marked paid',
      invoice: anInvoice({ amountPaid: 100, balanceDue: 0 }),
      actions: { email: true, pdf: true },
      options: ['Sent'],
    },
    { title: 'paid', invoice: anInvoice({ status: 'Paid', amountPaid: 100, balanceDue: 0 }), actions: { email: true, pdf: true }, options: [] },
    { title: 'cancelled', invoice: anInvoice({ status: 'Cancelled', balanceDue: 0 }), actions: {}, options: [] },
  ])('$title', ({ invoice, actions, options }) => {
    expect(invoiceActions(invoice, NOW)).toEqual({ ...NONE, ...actions });
    expect(invoiceStatusOptions(invoice, NOW)).toEqual(options);
  });
});

describe('editLockReason', () => {
  it.each<[string, Invoice, string]>([
    ['paid', anInvoice({ status: 'Paid', amountPaid: 100, balanceDue: 0 }), 'This invoice is paid, so its items, amounts and date can’t change.'],
    ['with payments', anInvoice({ amountPaid: 10, balanceDue: 90 }), 'This invoice has payments, so its items, amounts and date can’t change.'],
    ['issued', anInvoice(), 'This invoice has been issued, so its items, amounts and date can’t change. Cancel it and create a new one to change them.'],
  ])('%s', (_title, invoice, text) => {
    expect(editLockReason(invoice, NOW)).toBe(text);
  });
});
