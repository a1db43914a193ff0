import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { LOCAL_LATENCY_MS } from '../../../core/service/LocalCollection';
import type { Store } from '../../../core/session/Store';
import { settleAfterDelay } from '../../../core/session/testing/settleAfterDelay';
import { LocalStockLedger, readLocalProducts, type Product } from '../../inventory/index';
import { writeLocalProducts } from '../../inventory/testing';
import type { Invoice } from '../model/Invoice';
import type { NewInvoiceInput } from '../model/NewInvoiceInput';
import type { PaymentInput } from '../model/PaymentInput';
import { anInvoice } from '../testing/anInvoice';
import { invoiceDisplayStatus } from '../rules/invoiceDisplayStatus';
import { InvoiceError, type InvoiceErrorCode } from './InvoiceError';
import { LocalInvoices } from './LocalInvoices';
import { localInvoicesKey } from './localInvoicesKey';

const STORE = 'test-store';
const SHOP: Store = { id: STORE, name: 'Test Store', shortName: 'Test', location: '', warehouse: '', inventoryFactor: 1, revenueFactor: 1 };
const DRILL: Product = { sku: 'QMH-1042', name: 'Drill', category: '', quantity: 5, reorderPoint: 1, unitPrice: 20, location: '', status: 'In stock', updatedAt: '', taxable: true };

const localInvoices = (seed: (storeId: string) => Invoice[] = () => []) => new LocalInvoices(STORE, seed, 'Daniel Ferrand', new LocalStockLedger(SHOP));

function storeWith(invoices: Invoice[]): LocalInvoices {
  localStorage.setItem(localInvoicesKey(STORE), JSON.stringify(invoices));
  return localInvoices();
}

const settle = <T>(work: Promise<T>) => settleAfterDelay(work, LOCAL_LATENCY_MS);
const drillsInStock = () => readLocalProducts(SHOP).find((product) => product.sku === DRILL.sku)?.quantity;

async function failure(work: Promise<unknown>): Promise<{ code: InvoiceErrorCode; message: string }> {
  const error = await settle(work).then(
    () => undefined,
    (e: unknown) => e,
  );
  expect(error).toBeInstanceOf(InvoiceError);
  const { code, message } = error as InvoiceError;
  return { code, message };
}

const stored = () => JSON.parse(localStorage.getItem(localInvoicesKey(STORE)) ?? '[]') as Invoice[];

const input: NewInvoiceInput = {
  customerId: 'CUST-0201',
  customerName: 'Ozama Facilities',
  customerEmail: 'purchasing@ozama.example',
  customerAddress: '7 Calle El Conde',
  customerPhone: '(849) 555-0119',
  issueDate: '2025-06-01',
  dueDate: '2025-07-01',
  paymentOption: 'Payment Plan',
  installmentCount: 4,
  installmentFrequency: 'Biweekly',
  taxRate: 10,
  taxAmount: 4,
  extraCosts: 6,
  subtotal: 40,
  total: 50,
  lines: [{ productSku: 'QMH-1042', productName: 'Drill', serialNumber: 'SN-1', custom: false, quantity: 2, unitPrice: 20, subtotal: 40 }],
};

const pay = (amount: number, paidAt = '2025-06-10'): PaymentInput => ({ amount, paidAt, method: 'Card', note: '' });

beforeEach(() => {
  vi.useFakeTimers({ now: new Date(2025, 5, 15, 12, 0), toFake: ['setTimeout', 'Date'] });
  writeLocalProducts(SHOP, [DRILL]);
});

afterEach(() => {
  vi.useRealTimers();
  localStorage.clear();
  setModuleLanguage('en');
});

describe('LocalInvoices', () => {
  it('writes the seed on the first read, and again over an unreadable list', async () => {
    const seed = vi.fn(() => [anInvoice({ id: 'seeded' })]);
    const local = localInvoices(seed);
    expect((await settle(local.list())).map((invoice) => invoice.id)).toEqual(['seeded']);
    expect(seed).toHaveBeenCalledWith(STORE);
    localStorage.setItem(localInvoicesKey(STORE), '{not json');
    await settle(local.list());
    expect(stored().map((invoice) => invoice.id)).toEqual(['seeded']);
    expect(seed).toHaveBeenCalledTimes(2);
  });

  it('numbers the next invoice after the highest number of any year', async () => {
    const local = storeWith([anInvoice({ id: 'a', number: 'INV-2024-0031' }), anInvoice({ id: 'b', number: 'INV-2025-0007' })]);
    const created = await settle(local.create(input, 'draft'));
    expect(created.number).toBe('INV-2025-0032');
    expect(stored()[0].id).toBe(created.id);
  });

  it.each([
    ['draft', 'Draft', null, 1],
    ['create', 'Sent', '2025-06-15T12:00:00.250Z', 2],
  ] as const)('creates in mode %s a %s invoice from the form', async (mode, status, sentAt, rowVersion) => {
    const created = await settle(storeWith([]).create(input, mode));
    expect(created).toMatchObject({
      id: expect.stringMatching(/^inv-[0-9a-f-]{36}$/),
      number: 'INV-2025-0001',
      status,
      sentAt,
      customerId: 'CUST-0201',
      representativeId: null,
      invoiceDate: '2025-06-01',
      paymentTerms: 'Payment plan: 4 biweekly installments',
      subtotal: 40,
      tax: 4,
      extraCosts: 6,
      total: 50,
      amountPaid: 0,
      balanceDue: 50,
      rowVersion,
      lines: [{ id: 'line-1', productId: 'QMH-1042', productName: 'Drill', quantity: 2, unitPrice: 20, subtotal: 40, serialUnits: ['SN-1'] }],
    });
  });

  it('computes a new invoice’s amounts from its lines as the service does, each line’s tax rounded on its own', async () => {
    const nickel = { productSku: '', productName: 'Washer', custom: true, quantity: 1, unitPrice: 0.05, subtotal: 0.05 };
    const created = await settle(storeWith([]).create({ ...input, lines: [nickel, nickel], subtotal: 0.1, taxAmount: 0.01, total: 6.11 }, 'draft'));
    expect(created).toMatchObject({ subtotal: 0.1, tax: 0.02, total: 6.12, balanceDue: 6.12 });
  });

  it('issues a draft to Pending as Sent, shown pending until it is e-mailed', async () => {
    const local = storeWith([anInvoice({ status: 'Draft', sentAt: null, dueDate: '2025-07-01' })]);
    const issued = await settle(local.transition('inv-1', 'Pending'));
    expect(issued).toMatchObject({ status: 'Sent', sentAt: '2025-06-15T12:00:00.250Z', rowVersion: 2 });
    expect(invoiceDisplayStatus(issued)).toBe('Pending');
    await settle(local.sendEmail('inv-1'));
    const [emailed] = stored();
    expect(emailed).toMatchObject({ emailStatus: 'sent', emailError: null, emailedAt: '2025-06-15T12:00:00.500Z', rowVersion: 3 });
    expect(invoiceDisplayStatus(emailed)).toBe('Sent');
  });

  it('cancels with nothing left to pay', async () => {
    const cancelled = await settle(storeWith([anInvoice({ dueDate: '2025-07-01' })]).transition('inv-1', 'Cancelled'));
    expect(cancelled).toMatchObject({ status: 'Cancelled', balanceDue: 0 });
  });

  it.each<{ title: string; invoice: Invoice; work: (local: LocalInvoices) => Promise<unknown>; code: InvoiceErrorCode; message: string; spanish: string }>([
    {
      title: 'a paid invoice cannot be cancelled',
      invoice: anInvoice({ status: 'Paid', amountPaid: 100, balanceDue: 0 }),
      work: (local) => local.transition('inv-1', 'Cancelled'),
      code: 'INVALID_TRANSITION',
      message: 'A paid invoice can’t be marked cancelled.',
      spanish: 'Una factura pagada no se puede marcar como cancelada.',
    },
    {
      title: 'an issued invoice is not issued again',
      invoice: anInvoice({ dueDate: '2025-07-01' }),
      work: (local) => local.transition('inv-1', 'Sent'),
      code: 'INVALID_TRANSITION',
      message: 'A pending invoice can’t be marked sent.',
      spanish: 'Una factura pendiente no se puede marcar como enviada.',
    },
    {
      title: 'an unknown invoice',
      invoice: anInvoice(),
      work: (local) => local.transition('inv-404', 'Cancelled'),
      code: 'NOT_FOUND',
      message: 'Invoice not found.',
      spanish: 'No se encontró la factura.',
    },
    {
      title: 'a paid invoice’s lines',
      invoice: anInvoice({ status: 'Paid', amountPaid: 100, balanceDue: 0 }),
      work: (local) => local.update('inv-1', { lines: [] }),
      code: 'INVALID_TRANSITION',
      message: 'Only a draft\'s items, amounts and date can change. Cancel this invoice and create a new one to change them.',
      spanish: 'Solo los artículos, importes y fecha de un borrador pueden cambiar. Cancela esta factura y crea una nueva para cambiarlos.',
    },
    {
      title: 'a cancelled invoice is final',
      invoice: anInvoice({ status: 'Cancelled', balanceDue: 0 }),
      work: (local) => local.update('inv-1', { notes: 'again' }),
      code: 'INVALID_TRANSITION',
      message: 'A cancelled invoice can\'t be edited.',
      spanish: 'Una factura cancelada no se puede editar.',
    },
    {
      title: 'deleting a sent invoice',
      invoice: anInvoice({ dueDate: '2025-07-01' }),
      work: (local) => local.remove('inv-1'),
      code: 'INVALID_TRANSITION',
      message: 'Only drafts can be deleted. Cancel it instead.',
      spanish: 'Solo se pueden eliminar los borradores. Cancélala en su lugar.',
    },
    {
      title: 'e-mailing without a customer e-mail',
      invoice: anInvoice({ customerEmail: ' ' }),
      work: (local) => local.sendEmail('inv-1'),
      code: 'VALIDATION',
      message: 'This invoice has no customer email.',
      spanish: 'Esta factura no tiene correo del cliente.',
    },
    {
      title: 'e-mailing a draft',
      invoice: anInvoice({ status: 'Draft' }),
      work: (local) => local.sendEmail('inv-1'),
      code: 'INVALID_TRANSITION',
      message: 'Create the invoice before emailing it.',
      spanish: 'Crea la factura antes de enviarla por correo.',
    },
    {
      title: 'paying a draft',
      invoice: anInvoice({ status: 'Draft' }),
      work: (local) => local.recordPayment('inv-1', pay(10), 'key-1'),
      code: 'INVALID_TRANSITION',
      message: 'This invoice can’t receive payments.',
      spanish: 'Esta factura no puede recibir pagos.',
    },
    {
      title: 'paying a cent too much',
      invoice: anInvoice({ dueDate: '2025-07-01' }),
      work: (local) => local.recordPayment('inv-1', pay(100.01), 'key-1'),
      code: 'VALIDATION',
      message: 'The balance due is 100.00; the payment can’t exceed it.',
      spanish: 'El saldo pendiente es 100.00; el pago no puede superarlo.',
    },
    {
      title: 'e-mailing a cancelled invoice',
      invoice: anInvoice({ status: 'Cancelled', balanceDue: 0 }),
      work: (local) => local.sendEmail('inv-1'),
      code: 'INVALID_TRANSITION',
      message: 'A cancelled invoice can’t be emailed.',
      spanish: 'Una factura cancelada no se puede enviar por correo.',
    },
    {
      title: 'a change made from a version since moved on',
      invoice: anInvoice({ status: 'Cancelled', rowVersion: 4 }),
      work: (local) => local.update('inv-1', { notes: 'late', rowVersion: 3 }),
      code: 'CONFLICT',
      message: 'This record changed since you opened it. Reload it and try again.',
      spanish: 'Este registro cambió desde que lo abriste. Vuelve a cargarlo e inténtalo de nuevo.',
    },
    {
      title: 'issuing more drills than the store holds',
      invoice: anInvoice({ status: 'Draft', lines: [{ id: 'l-1', productId: 'QMH-1042', productName: 'Drill', quantity: 6, unitPrice: 20, subtotal: 120, serialUnits: [] }] }),
      work: (local) => local.transition('inv-1', 'Sent'),
      code: 'INVALID_TRANSITION',
      message: 'Not enough stock at this store: the invoice needs 6 of an item that has 5 left.',
      spanish: 'No hay suficiente existencia en esta tienda: la factura necesita 6 de un artículo del que quedan 5.',
    },
  ])('refuses $title and changes nothing', async ({ invoice, work, code, message, spanish }) => {
    const local = storeWith([invoice]);
    expect(await failure(work(local))).toEqual({ code, message });
    setModuleLanguage('es');
    expect(await failure(work(local))).toEqual({ code, message: spanish });
    expect(stored()).toEqual([invoice]);
    expect(drillsInStock()).toBe(DRILL.quantity);
  });

  it('records a payment dated ahead, as the service does; only the payment dialog refuses it', async () => {
    const local = storeWith([anInvoice({ dueDate: '2025-07-01' })]);
    expect((await settle(local.recordPayment('inv-1', pay(10, '2025-06-16'), 'key-1'))).payments.map((payment) => payment.paidAt)).toEqual(['2025-06-16']);
  });

  it('takes the units of an issued invoice and gives them back when it is cancelled; custom items and products gone hold none', async () => {
    const lines = [
      { id: 'l-1', productId: 'QMH-1042', productName: 'Drill', quantity: 2, unitPrice: 20, subtotal: 40, serialUnits: [] },
      { id: 'l-2', productId: '', productName: 'Setup', quantity: 1, unitPrice: 10, subtotal: 10, serialUnits: [] },
      { id: 'l-3', productId: 'QMH-1042', productName: 'Drill', quantity: 1, unitPrice: 20, subtotal: 20, serialUnits: [] },
      { id: 'l-4', productId: 'QMH-GONE', productName: 'Sold off', quantity: 9, unitPrice: 5, subtotal: 45, serialUnits: [] },
    ];
    const local = storeWith([anInvoice({ status: 'Draft', sentAt: null, lines })]);
    await settle(local.transition('inv-1', 'Sent'));
    expect(drillsInStock()).toBe(2);
    await settle(local.transition('inv-1', 'Cancelled'));
    expect(drillsInStock()).toBe(5);
  });

  it('keeps the draft a failed issue stored and names it in the error', async () => {
    const local = storeWith([]);
    const error = await settle(local.create({ ...input, lines: [{ ...input.lines[0], quantity: 9 }] }, 'create')).catch((failure: InvoiceError) => failure);
    expect(error).toMatchObject({ code: 'INVALID_TRANSITION', draft: { number: 'INV-2025-0001', rowVersion: 1 } });
    expect(stored().map((invoice) => [invoice.id, invoice.status])).toEqual([[(error as InvoiceError).draft!.id, 'Draft']]);
    expect(drillsInStock()).toBe(5);
  });

  it('refuses a line naming a product the store does not hold, as the service does', async () => {
    const unknown = { ...input, lines: [{ ...input.lines[0], productSku: 'QMH-NONE' }] };
    expect(await failure(storeWith([]).create(unknown, 'draft'))).toEqual({ code: 'VALIDATION', message: 'An item of this invoice is not a product of this workspace.' });
    expect(stored()).toEqual([]);
  });

  it('takes 100.004 on a balance of 100 as paid in full', async () => {
    const local = storeWith([anInvoice({ dueDate: '2025-07-01' })]);
    const paid = await settle(local.recordPayment('inv-1', pay(100.004), 'key-1'));
    expect(paid).toMatchObject({ status: 'Paid', balanceDue: 0, amountPaid: 100, paidAt: '2025-06-10' });
    expect(paid.payments).toEqual([{ id: expect.stringMatching(/^pay-/), amount: 100, paidAt: '2025-06-10', method: 'Card', note: '', createdBy: 'Daniel Ferrand' }]);
  });

  it('keeps a part payment open', async () => {
    const local = storeWith([anInvoice({ dueDate: '2025-07-01' })]);
    expect(await settle(local.recordPayment('inv-1', pay(30.1), 'key-1'))).toMatchObject({ status: 'Sent', amountPaid: 30.1, balanceDue: 69.9, paidAt: null });
  });

  it('changes the contact data of a paid invoice', async () => {
    const local = storeWith([anInvoice({ status: 'Paid', amountPaid: 100, balanceDue: 0 })]);
    expect(await settle(local.update('inv-1', { customerName: 'Ozama', customerId: null }))).toMatchObject({ customerName: 'Ozama', total: 100, rowVersion: 2 });
  });

  it('recomputes a draft from new lines, its rate and extra costs', async () => {
    const local = storeWith([anInvoice({ status: 'Draft', customerId: 'c-1', subtotal: 100, tax: 10, total: 115, amountPaid: 0 })]);
    const updated = await settle(
      local.update('inv-1', {
        lines: [
          { productId: 'QMH-1042', productName: 'Drill', quantity: 3, unitPrice: 19.999, serialNumber: 'SN-9' },
          { productName: 'Setup', quantity: 1, unitPrice: 10 },
        ],
        taxRate: 7.25,
        invoiceDate: '2025-06-02',
        customerId: null,
      }),
    );
    expect(updated).toMatchObject({ subtotal: 70, tax: 5.08, extraCosts: 5, total: 80.08, balanceDue: 80.08, invoiceDate: '2025-06-02' });
    expect(updated.lines.map((line) => [line.id, line.productId, line.subtotal, line.serialUnits])).toEqual([
      ['inv-1-line-1', 'QMH-1042', 60, ['SN-9']],
      ['inv-1-line-2', '', 10, []],
    ]);
    expect('customerId' in updated).toBe(false);
  });

  it('keeps both of two e-mails started together', async () => {
    const local = storeWith([anInvoice({ dueDate: '2025-07-01' }), anInvoice({ id: 'inv-2', number: 'INV-2025-0002', dueDate: '2025-07-01' })]);
    await settle(Promise.all([local.sendEmail('inv-1'), local.sendEmail('inv-2')]));
    expect(stored().map((invoice) => [invoice.emailStatus, invoice.rowVersion])).toEqual([
      ['sent', 2],
      ['sent', 2],
    ]);
  });

  it('deletes a draft and answers a preview address for the PDF', async () => {
    const local = storeWith([anInvoice({ status: 'Draft' }), anInvoice({ id: 'inv-2' })]);
    expect(await settle(local.generatePdf('inv-2'))).toBe('local-preview');
    await settle(local.remove('inv-1'));
    expect(stored().map((invoice) => invoice.id)).toEqual(['inv-2']);
  });
});
