// The older invoice screens' requests against the stand-in, which answers them in the older shape.
import { beforeEach, describe, expect, it } from 'vitest';
import { APIClientError } from '../../../../core/api/APIClientError';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import { classicRequest } from '../../../../core/classic/classicMethods';
import { setTenantProvider } from '../../../../core/api/authProviders';
import { resetStandIn } from '../../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../../core/session/testing/signInToStandIn';
import { HARBOR, NORTHWIND } from '../../../../core/session/testing/standInStores';
import { buildPaymentPlanPreview } from '../editor/buildPaymentPlanPreview';
import { computeInvoiceTotals } from '../editor/computeInvoiceTotals';
import type { EditorState } from '../editor/EditorState';
import { invoiceEditorBody } from '../editor/invoiceEditorBody';
import { cursorText } from '../list/invoiceListModel';
import type { ClassicInvoiceStatus, InvoiceListResponse, InvoiceRecord } from '../model/InvoiceRecord';
import { anEditorLine, anEditorState } from '../testing/anEditorState';
import { changeInvoiceStatus, createInvoice, deleteInvoice, deletePayment, fetchInvoice, recordPayment, updatePayment } from './classicInvoicesApi';
import { fetchReceipt } from './fetchReceipt';

const NORTHWIND_INVOICE_ID = '5eed0000-0000-4000-8000-0000000f0101';

const listPage = (params: Record<string, string | number>) =>
  classicRequest<InvoiceListResponse>(API_ENDPOINTS.invoices.list, { params });

async function refusalOf(promise: Promise<unknown>): Promise<{ status: number; message: string } | null> {
  const failure = await promise.then(
    () => null,
    (error: unknown) => error,
  );
  return failure instanceof APIClientError ? { status: failure.statusCode ?? 0, message: failure.message } : null;
}

async function statusOf(promise: Promise<unknown>): Promise<number | undefined> {
  const failure = await promise.then(
    () => undefined,
    (error: unknown) => error,
  );
  return failure instanceof APIClientError ? failure.statusCode : undefined;
}

const created = (overrides: Partial<EditorState>) => {
  const state = anEditorState(overrides);
  return createInvoice(invoiceEditorBody(state, computeInvoiceTotals(state), { editing: false }));
};

beforeEach(async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
});

describe('the older invoice list', () => {
  it('chains cursor pages to the end and refuses a forged cursor', async () => {
    const seen: string[] = [];
    const sizes: number[] = [];
    let cursor: string | null = null;
    do {
      const page: InvoiceListResponse = await listPage({ limit: 50, ...(cursor ? { last_key: cursor } : {}) });
      sizes.push(page.invoices.length);
      seen.push(...page.invoices.map((invoice) => invoice.invoice_number));
      cursor = cursorText(page.last_key);
    } while (cursor && sizes.length < 10);
    // Seven sample invoices and the sample team's 134 sales.
    expect(sizes).toEqual([50, 50, 41]);
    expect(new Set(seen).size).toBe(141);

    const first = await listPage({ limit: 3 });
    const key = first.last_key as string;
    const swapped = key.at(-2) === 'A' ? 'B' : 'A';
    const forged = `${key.slice(0, -2)}${swapped}${key.slice(-1)}`;
    expect(await statusOf(listPage({ limit: 3, last_key: JSON.stringify(forged) }))).toBe(400);
  });

  it('filters by status and search, with the records in the older field set', async () => {
    const drafts = await listPage({ limit: 50, status: 'draft' });
    expect(drafts.invoices.length).toBeGreaterThan(0);
    expect(drafts.invoices.every((invoice) => invoice.status === 'draft')).toBe(true);
    const [one] = drafts.invoices;
    expect(typeof one.total).toBe('number');
    expect(one.customer).toMatchObject({ name: expect.any(String) });
    const found = await listPage({ limit: 50, search: one.invoice_number });
    expect(found.invoices.map((invoice) => invoice.id)).toEqual([one.id]);
  });
});

describe('the older editor against the service', () => {
  it.each<{ name: string; state: Partial<EditorState> }>([
    { name: '3 × 19.99 with 10 % off at 6 %', state: { discountValue: '10' } },
    { name: 'taxed fees and a fixed discount', state: { deliveryFee: '50', installationFee: '25', discountType: 'fixed', discountValue: '12.5' } },
    { name: 'a plan of 7 months', state: { lineItems: [anEditorLine({ quantity: 1, unit_price: 94.34 })], planOn: true, termMonths: 7 } },
    { name: 'a plan of 12 months with money down', state: { lineItems: [anEditorLine({ quantity: 2, unit_price: 471.7 })], planOn: true, termMonths: 12, downPayment: '100' } },
  ])('computes the amounts and the schedule the preview showed: $name', async ({ state }) => {
    const editorState = anEditorState(state);
    const totals = computeInvoiceTotals(editorState);
    const invoice = await created(state);
    expect({
      subtotal: invoice.subtotal,
      tax: invoice.tax,
      discount: invoice.discount_amount,
      total: invoice.total,
      delivery: invoice.delivery_fee,
      installation: invoice.installation_fee,
    }).toEqual({
      subtotal: totals.subtotal,
      tax: totals.tax,
      discount: totals.discountAmount,
      total: totals.total,
      delivery: totals.deliveryFee,
      installation: totals.installationFee,
    });
    const plan = editorState.planOn
      ? buildPaymentPlanPreview({ total: totals.total, downPayment: editorState.downPayment, termMonths: editorState.termMonths, invoiceDate: editorState.invoiceDate })
      : null;
    expect(invoice.payment_plan?.schedule ?? null).toEqual(plan?.schedule ?? null);
  });
});

describe('payments and receipts', () => {
  it('changes the balance as a payment is recorded, edited and deleted', async () => {
    const invoice = await created({ lineItems: [anEditorLine({ quantity: 1, unit_price: 100 })] });
    const paid = await recordPayment(invoice.id, { amount: 40, method: 'Cash' });
    expect([paid.amount_paid, paid.balance_due]).toEqual([40, 66]);
    const [payment] = paid.payments!;
    const edited = await updatePayment(invoice.id, payment.id, { amount: 106, paid_at: payment.paid_at });
    expect(edited).toMatchObject({ amount_paid: 106, balance_due: 0, status: 'draft' });
    const removed = await deletePayment(invoice.id, payment.id);
    expect([removed.amount_paid, removed.balance_due, removed.payments]).toEqual([0, 106, []]);
  });

  const KEPT = 'Invoices with payments can’t be deleted. Use a return instead.';
  it.each<{ name: string; status: ClassicInvoiceStatus; paid: number; act: (id: string) => Promise<unknown>; refusal: string | null }>([
    { name: 'a paid invoice is not set back to draft', status: 'paid', paid: 106, act: (id) => changeInvoiceStatus(id, 'draft'), refusal: 'A paid invoice can’t be marked draft.' },
    { name: 'a partly paid invoice is not cancelled', status: 'sent', paid: 40, act: (id) => changeInvoiceStatus(id, 'cancelled'), refusal: 'A sent invoice can’t be marked cancelled.' },
    { name: 'a paid invoice is not deleted', status: 'paid', paid: 106, act: deleteInvoice, refusal: KEPT },
    { name: 'a draft holding a payment is not deleted', status: 'draft', paid: 10, act: deleteInvoice, refusal: KEPT },
    { name: 'a paid invoice may still be marked overdue', status: 'paid', paid: 106, act: (id) => changeInvoiceStatus(id, 'overdue'), refusal: null },
    { name: 'an invoice without payments goes back to draft', status: 'sent', paid: 0, act: (id) => changeInvoiceStatus(id, 'draft'), refusal: null },
    { name: 'an invoice without payments is deleted', status: 'sent', paid: 0, act: deleteInvoice, refusal: null },
  ])('$name', async ({ status, paid, act, refusal }) => {
    const invoice = await created({ lineItems: [anEditorLine({ quantity: 1, unit_price: 100 })] });
    if (status !== 'draft') await changeInvoiceStatus(invoice.id, status);
    if (paid > 0) await recordPayment(invoice.id, { amount: paid, method: 'Cash' });
    expect(await refusalOf(act(invoice.id))).toEqual(refusal === null ? null : { status: 409, message: refusal });
    if (refusal !== null) expect(await fetchInvoice(invoice.id)).toMatchObject({ status, amount_paid: paid, payments: [expect.objectContaining({ amount: paid })] });
  });

  it('makes a receipt a PDF for its own workspace only', async () => {
    const invoice = await created({});
    const paid: InvoiceRecord = await recordPayment(invoice.id, { amount: 10 });
    const bytes = await fetchReceipt(invoice.id, paid.payments![0].id);
    expect(new TextDecoder().decode(bytes.subarray(0, 5))).toBe('%PDF-');

    await signInToStandIn('max.multi', NORTHWIND);
    expect(await statusOf(fetchReceipt(invoice.id, paid.payments![0].id))).toBe(404);
    setTenantProvider(() => HARBOR);
    expect(await statusOf(fetchReceipt(NORTHWIND_INVOICE_ID, paid.payments![0].id))).toBe(404);
    expect((await fetchReceipt(invoice.id, paid.payments![0].id)).length).toBeGreaterThan(500);
  });
});
