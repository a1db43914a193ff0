// The REST invoices service against the running stand-in, signed in through the real sign-in library.
import { beforeEach, describe, expect, it } from 'vitest';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { standInControl } from '../../../core/session/testing/standInControl';
import { HARBOR, MAIN, NORTH, NORTHWIND, OLD_PIER_ID, OUTLET_ID, standInStore } from '../../../core/session/testing/standInStores';
import { createProductService } from '../../inventory/index';
import type { NewInvoiceInput } from '../model/NewInvoiceInput';
import type { PaymentInput } from '../model/PaymentInput';
import { invoiceDisplayStatus } from '../rules/invoiceDisplayStatus';
import { createInvoicesService } from './createInvoicesService';
import { InvoiceError, type InvoiceErrorCode } from './InvoiceError';
import { refusalOf } from '../../../core/testing/refusalOf';

const IMPACT_DRIVER_ID = '5eed0000-0000-4000-8000-00000000d001';
const NORTHWIND_INVOICE_ID = '5eed0000-0000-4000-8000-0000000f0101';
const SEEDED_DRAFT_ID = '5eed0000-0000-4000-8000-0000000f0001';
const today = new Date().toISOString().slice(0, 10);

const invoices = (at: Store = MAIN, workspace = HARBOR) => createInvoicesService(at, createInventoryHostApi(workspace));

async function unitsOfDriver(at: Store): Promise<number> {
  return (await createProductService(at, createInventoryHostApi(HARBOR)).getBySku('QMH-1042'))!.quantity;
}

const input = (quantity = 3, overrides: Partial<NewInvoiceInput> = {}): NewInvoiceInput => ({
  customerName: 'Ozama Facilities',
  customerEmail: 'purchasing@ozama.example',
  customerAddress: '7 Calle El Conde',
  customerPhone: '(849) 555-0119',
  issueDate: today,
  dueDate: today,
  paymentOption: 'Cash',
  taxRate: 10,
  taxAmount: 0,
  extraCosts: 5,
  subtotal: 0,
  total: 0,
  lines: [
    { productId: IMPACT_DRIVER_ID, productSku: 'QMH-1042', productName: 'Cordless Impact Driver', custom: false, quantity, unitPrice: 189.99, subtotal: 189.99 * quantity },
    { productSku: '', productName: 'Delivery and setup', custom: true, quantity: 1, unitPrice: 40, subtotal: 40 },
  ],
  ...overrides,
});

const payment = (amount: number): PaymentInput => ({ amount, paidAt: today, method: 'Card', note: '' });

const failureOf = (work: Promise<unknown>) => refusalOf(work, InvoiceError);

const codeAndMessage = ({ code, message }: InvoiceError): { code: InvoiceErrorCode; message: string } => ({ code, message });

// The service names no rule in its refusals of a change of state, so all of them read alike, never in its English.
const NOT_POSSIBLE = 'That change isn’t possible in the invoice’s current state.';

beforeEach(async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
});

describe('InvoicesApi against the stand-in', () => {
  it('lists each store’s invoices, and all of them without a store', async () => {
    const main = await invoices(MAIN).list();
    expect(main.map((invoice) => invoiceDisplayStatus(invoice))).toEqual(['Draft', 'Pending', 'Sent']);
    expect((await invoices(NORTH).list()).map((invoice) => invoiceDisplayStatus(invoice)).sort()).toEqual(['Overdue', 'Sent']);
    const outlet = await invoices(standInStore(OUTLET_ID, 'Harbor Outlet', OUTLET_ID)).list();
    expect(outlet.map((invoice) => invoiceDisplayStatus(invoice)).sort()).toEqual(['Cancelled', 'Paid']);
    expect(outlet.find((invoice) => invoice.customerEmail === '')?.customerName).toBe('Walk-in customer');
    // Without a store: every store's, the archived kiosk's too, where the sample team's sales were booked.
    const all = await invoices({ ...MAIN, apiLocationId: undefined }).list();
    const stores = [MAIN, NORTH, standInStore(OUTLET_ID, 'Harbor Outlet', OUTLET_ID), standInStore(OLD_PIER_ID, 'Old Pier Kiosk', OLD_PIER_ID)];
    const each = (await Promise.all(stores.map((store) => invoices(store).list()))).flat();
    expect(all.map((invoice) => invoice.id).sort()).toEqual(each.map((invoice) => invoice.id).sort());
    expect(all.length).toBeGreaterThan(7);
  });

  it('computes a draft from its lines and takes stock at its store only when issued; cancelling puts it back', async () => {
    const service = invoices(MAIN);
    const draft = await service.create(input(), 'draft');
    expect(draft).toMatchObject({ status: 'Draft', number: expect.stringMatching(/^INV-\d{4}-\d{4}$/), subtotal: 609.97, tax: 61, extraCosts: 5, total: 675.97, balanceDue: 675.97 });
    expect([await unitsOfDriver(MAIN), await unitsOfDriver(NORTH)]).toEqual([18, 12]);

    const issued = await service.transition(draft.id, 'Pending');
    expect(issued).toMatchObject({ status: 'Sent', rowVersion: draft.rowVersion + 1 });
    expect(invoiceDisplayStatus(issued)).toBe('Pending');
    expect([await unitsOfDriver(MAIN), await unitsOfDriver(NORTH)]).toEqual([15, 12]);

    expect(await service.transition(draft.id, 'Cancelled')).toMatchObject({ status: 'Cancelled', balanceDue: 0 });
    expect(await unitsOfDriver(MAIN)).toBe(18);
    expect(codeAndMessage(await failureOf(service.transition(draft.id, 'Sent')))).toEqual({ code: 'INVALID_TRANSITION', message: NOT_POSSIBLE });
  });

  it('numbers invoices created at the same time apart', async () => {
    const service = invoices(MAIN);
    const created = await Promise.all(Array.from({ length: 8 }, () => service.create(input(1), 'draft')));
    expect(new Set(created.map((invoice) => invoice.number)).size).toBe(8);
  });

  it('leaves one draft, reported in the error, when issuing at once fails', async () => {
    const service = invoices(MAIN);
    const before = (await service.list()).length;
    const error = await failureOf(service.create(input(50), 'create'));
    expect(error.code).toBe('INVALID_TRANSITION');
    expect(error.message).toBe('Not enough stock at this store: the invoice needs 50 of an item that has 18 left.');
    const after = await service.list();
    expect(after).toHaveLength(before + 1);
    const draft = after.find((invoice) => invoice.id === error.draft?.id)!;
    expect(draft).toMatchObject({ status: 'Draft', number: error.draft!.number, rowVersion: error.draft!.rowVersion });
    expect(await unitsOfDriver(MAIN)).toBe(18);
  });

  it('refuses a stale update as a conflict, with the shared text, and changes nothing', async () => {
    const service = invoices(MAIN);
    const [draft] = await service.list();
    await service.update(draft.id, { notes: 'First edit', rowVersion: draft.rowVersion });
    const stale = await failureOf(service.update(draft.id, { notes: 'Second edit', customerName: 'Someone else', rowVersion: draft.rowVersion }));
    expect(codeAndMessage(stale)).toEqual({ code: 'CONFLICT', message: 'This record changed since you opened it. Reload it and try again.' });
    expect((await service.list()).find((invoice) => invoice.id === draft.id)).toMatchObject({ notes: 'First edit', customerName: draft.customerName, rowVersion: draft.rowVersion + 1 });
  });

  it('changes only the contact of an issued invoice, never its lines or extra costs', async () => {
    const service = invoices(MAIN);
    const issued = (await service.list()).find((invoice) => invoiceDisplayStatus(invoice) === 'Pending')!;
    expect(await service.update(issued.id, { customerName: 'Malecon Auto', rowVersion: issued.rowVersion })).toMatchObject({ customerName: 'Malecon Auto', total: issued.total });
    for (const change of [{ lines: [] }, { extraCosts: 12 }])
      expect(codeAndMessage(await failureOf(service.update(issued.id, change)))).toEqual({ code: 'INVALID_TRANSITION', message: NOT_POSSIBLE });
  });

  it('records a payment sent twice with one key once', async () => {
    const service = invoices(MAIN);
    const issued = (await service.list()).find((invoice) => invoiceDisplayStatus(invoice) === 'Pending')!;
    const first = await service.recordPayment(issued.id, payment(50), 'pay-key-1');
    const again = await service.recordPayment(issued.id, payment(50), 'pay-key-1');
    expect(again.payments).toHaveLength(1);
    expect(again.amountPaid).toBe(50);
    expect(first.balanceDue).toBe(again.balanceDue);
    expect(first.payments[0]).toMatchObject({ amount: 50, method: 'Card', createdBy: 'Olivia Owner' });
  });

  it('records a payment once when its answer is lost, and reports it when only the fresh copy fails', async () => {
    const service = invoices(MAIN);
    const issued = (await service.list()).find((invoice) => invoiceDisplayStatus(invoice) === 'Pending')!;
    await standInControl('faults', 'POST', { path: `/api/v1/invoices/${issued.id}/payments`, method: 'POST', drop_after_handling: true, times: 1 });
    expect((await service.recordPayment(issued.id, payment(20), 'lost-answer')).payments).toHaveLength(1);

    await standInControl('faults', 'POST', { path: `/api/v1/invoices/${issued.id}`, method: 'GET', status: 500, times: 20 });
    const recorded = await service.recordPayment(issued.id, payment(30), 'reread-fails');
    await standInControl('faults', 'DELETE');
    expect(recorded.payments.map((p) => p.amount)).toEqual([20, 30]);
    expect((await service.list()).find((invoice) => invoice.id === issued.id)!.amountPaid).toBe(50);
  });

  it('refuses an overpayment and marks an invoice paid at zero balance', async () => {
    const service = invoices(MAIN);
    const issued = (await service.list()).find((invoice) => invoiceDisplayStatus(invoice) === 'Pending')!;
    expect(codeAndMessage(await failureOf(service.recordPayment(issued.id, payment(issued.balanceDue + 0.01), 'over')))).toEqual({
      code: 'VALIDATION',
      message: 'Some of the values were not accepted. Check them and try again.',
    });
    const paid = await service.recordPayment(issued.id, payment(issued.balanceDue + 0.004), 'exact');
    expect(paid).toMatchObject({ status: 'Paid', balanceDue: 0, amountPaid: issued.total, paidAt: today });
  });

  it('reports an e-mail failure with its reason, then e-mails with the PDF attached', async () => {
    const service = invoices(MAIN);
    const issued = (await service.list()).find((invoice) => invoiceDisplayStatus(invoice) === 'Pending')!;
    await standInControl('invoice-email-failures', 'POST', { reason: 'not_configured' });
    const error = await failureOf(service.sendEmail(issued.id));
    expect({ code: error.code, reason: error.reason, message: error.message }).toEqual({ code: 'EMAIL_FAILED', reason: 'not_configured', message: 'email isn’t set up for this workspace yet' });
    expect((await service.list()).find((invoice) => invoice.id === issued.id)).toMatchObject({ emailStatus: 'failed', emailError: 'not_configured', emailedAt: null });

    await service.sendEmail(issued.id, btoa('%PDF-1.4 a tiny document'));
    const emailed = (await service.list()).find((invoice) => invoice.id === issued.id)!;
    expect(emailed).toMatchObject({ emailStatus: 'sent', emailError: null });
    expect(invoiceDisplayStatus(emailed)).toBe('Sent');
    expect(await standInControl('invoice-outbox')).toEqual([expect.objectContaining({ invoice_id: issued.id, recipient: issued.customerEmail, pdf_attached: true })]);
    expect((await failureOf(service.sendEmail(issued.id, btoa('not a pdf')))).code).toBe('VALIDATION');
  });

  it('does not e-mail a draft, and deletes only drafts', async () => {
    const service = invoices(MAIN);
    expect(codeAndMessage(await failureOf(service.sendEmail(SEEDED_DRAFT_ID)))).toEqual({ code: 'INVALID_TRANSITION', message: NOT_POSSIBLE });
    const issued = (await service.list()).find((invoice) => invoice.status === 'Sent')!;
    expect(codeAndMessage(await failureOf(service.remove(issued.id)))).toEqual({ code: 'INVALID_TRANSITION', message: NOT_POSSIBLE });
    await service.remove(SEEDED_DRAFT_ID);
    expect((await service.list()).some((invoice) => invoice.id === SEEDED_DRAFT_ID)).toBe(false);
  });

  it('serves a PDF of the invoice at the address it answers', async () => {
    const url = await invoices(MAIN).generatePdf(SEEDED_DRAFT_ID);
    const document = await fetch(url);
    expect(document.headers.get('content-type')).toBe('application/pdf');
    expect((await document.text()).startsWith('%PDF-')).toBe(true);
  });

  it('does not find another workspace’s invoice', async () => {
    const service = invoices(MAIN);
    expect((await failureOf(service.transition(NORTHWIND_INVOICE_ID, 'Cancelled'))).code).toBe('NOT_FOUND');
    expect((await failureOf(service.update(NORTHWIND_INVOICE_ID, { notes: 'x' }))).code).toBe('NOT_FOUND');
    await signInToStandIn('max.multi', NORTHWIND);
    expect((await invoices({ ...MAIN, apiLocationId: undefined }, NORTHWIND).list()).map((invoice) => invoice.id)).toEqual([NORTHWIND_INVOICE_ID]);
  });

  it.each([
    ['a staff member cannot delete a draft', 'sam.staff', (service: ReturnType<typeof invoices>) => service.remove(SEEDED_DRAFT_ID)],
    ['a read-only member cannot create', 'rita.readonly', (service: ReturnType<typeof invoices>) => service.create(input(), 'draft')],
    ['a read-only member cannot cancel', 'rita.readonly', (service: ReturnType<typeof invoices>) => service.transition(SEEDED_DRAFT_ID, 'Cancelled')],
  ])('%s', async (_title, username, work) => {
    await signInToStandIn(username, HARBOR);
    await failureOf(work(invoices(MAIN)));
    expect((await invoices(MAIN).list()).find((invoice) => invoice.id === SEEDED_DRAFT_ID)?.status).toBe('Draft');
  });
});
