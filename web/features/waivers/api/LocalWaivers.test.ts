import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { LOCAL_LATENCY_MS } from '../../../core/service/LocalCollection';
import { settleAfterDelay } from '../../../core/session/testing/settleAfterDelay';
import { anInvoice } from '../../invoices/testing';
import type { NewWaiverInput } from '../model/NewWaiverInput';
import type { WaiverRecord } from '../model/WaiverRecord';
import { aWaiver } from '../testing/aWaiver';
import { LocalWaivers, localWaiversKey } from './LocalWaivers';
import { seedWaivers } from './seedWaivers';
import { WaiverError, type WaiverErrorCode } from './WaiverError';

const STORE = 'test-store';
const ACTOR = 'Daniel Ferrand';
const CONFLICT = 'This waiver changed since you opened it. Reload and try again.';

const INVOICES = [
  anInvoice({ id: 'inv-draft', status: 'Draft', invoiceDate: '2026-03-10' }),
  anInvoice({ id: 'inv-a', number: 'INV-2026-0004', invoiceDate: '2026-03-09', customerName: 'Colm & Aoife <Brennan>', lines: [] }),
  anInvoice({
    id: 'inv-b',
    invoiceDate: '2026-03-08',
    lines: [{ id: 'l1', productId: 'QMH-1', productName: 'All-Terrain Tire', quantity: 1, unitPrice: 1, subtotal: 1, serialUnits: [] }],
  }),
  anInvoice({ id: 'inv-c', invoiceDate: '2026-03-07', status: 'Paid' }),
  anInvoice({ id: 'inv-cancelled', status: 'Cancelled', invoiceDate: '2026-03-06' }),
  anInvoice({ id: 'inv-d', invoiceDate: '2026-03-05' }),
  anInvoice({ id: 'inv-e', invoiceDate: '2026-03-04' }),
  anInvoice({ id: 'inv-f', invoiceDate: '2026-03-03' }),
];

const service = () => new LocalWaivers(STORE, { list: async () => INVOICES }, seedWaivers, ACTOR);
const settle = <T>(work: Promise<T>) => settleAfterDelay(work, LOCAL_LATENCY_MS);
const stored = () => JSON.parse(localStorage.getItem(localWaiversKey(STORE)) ?? 'null') as WaiverRecord[] | null;
const store = (waivers: unknown) => localStorage.setItem(localWaiversKey(STORE), JSON.stringify(waivers));

async function failure(work: Promise<unknown>): Promise<{ code: WaiverErrorCode; message: string }> {
  const error = await settle(work).then(
    () => undefined,
    (e: unknown) => e,
  );
  expect(error).toBeInstanceOf(WaiverError);
  return { code: (error as WaiverError).code, message: (error as WaiverError).message };
}

const input = (overrides: Partial<NewWaiverInput> = {}): NewWaiverInput => ({
  templateId: 'declined-service',
  invoiceId: null,
  invoiceNumber: '',
  customerName: ' Ana Ruiz ',
  customerEmail: ' ana@example.com ',
  customerPhone: '',
  address: '',
  details: { recommendation: 'Rotate', reason: 'Wear' },
  ...overrides,
});

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers({ toFake: ['setTimeout', 'Date'] });
  vi.setSystemTime(new Date(2026, 2, 10, 15, 0));
});
afterEach(() => vi.useRealTimers());

describe('LocalWaivers seeding', () => {
  it('seeds 0021 to 0025 for the newest issued invoices, with the rows’ states', async () => {
    const waivers = await settle(service().list());
    expect(waivers.map((w) => [w.number, w.invoiceId, w.templateId, w.status, w.signatureMethod, w.language, w.rowVersion])).toEqual([
      ['WVR-2026-0021', 'inv-a', 'delivery-damage', 'Pending signature', null, 'en', 1],
      ['WVR-2026-0022', 'inv-b', 'declined-service', 'Signed', 'On screen', 'en', 2],
      ['WVR-2026-0023', 'inv-c', 'warranty-decline', 'Signed', 'Paper', 'es', 2],
      ['WVR-2026-0024', 'inv-d', 'delivery-damage', 'Signed', 'On screen', 'en', 2],
      ['WVR-2026-0025', 'inv-e', 'installation', 'Voided', null, 'en', 2],
    ]);
    expect(waivers[0]).toMatchObject({ id: 'wvr-seed-1-inv-a', createdAt: new Date(2026, 2, 10, 9, 10).toISOString(), signedAt: null, createdBy: ACTOR });
    expect(waivers[1]).toMatchObject({ signedAt: new Date(2026, 2, 7, 11, 10).toISOString(), details: { recommendation: 'Replace remaining tires to match All-Terrain Tire' } });
    expect(waivers[1].updatedAt).toBe(waivers[1].signedAt);
    expect(waivers[2].signatureImage).toBeNull();
    expect(waivers[4].voidReason).toBe('Customer brought replacement parts; work not performed.');
    expect(stored()).toEqual(waivers);
  });

  it('writes a signer whose name holds markup as text of a valid picture', () => {
    const [, , , onScreen] = seedWaivers([INVOICES[1], INVOICES[1], INVOICES[1], INVOICES[1]], ACTOR);
    const svg = new TextDecoder().decode(Uint8Array.from(atob(onScreen.signatureImage!.split(',')[1]), (c) => c.charCodeAt(0)));
    expect(svg).toContain('>Colm &amp; Aoife &lt;Brennan&gt;</text>');
    expect(new DOMParser().parseFromString(svg, 'image/svg+xml').querySelector('parsererror')).toBeNull();
  });

  it('seeds fewer rows for fewer invoices, "the new set" without a line', () => {
    const waivers = seedWaivers([INVOICES[1], INVOICES[1]], ACTOR);
    expect(waivers).toHaveLength(2);
    expect(waivers[1].details.recommendation).toBe('Replace remaining tires to match the new set');
  });

  it.each([
    { title: 'an empty array stays empty', value: '[]', count: 0 },
    { title: 'text that is no JSON is replaced by the demo list', value: '{oops', count: 5 },
    { title: 'an object is replaced by the demo list', value: '{"a":1}', count: 5 },
  ])('$title', async ({ value, count }) => {
    localStorage.setItem(localWaiversKey(STORE), value);
    expect(await settle(service().list())).toHaveLength(count);
  });

  it('normalises the language and a missing version when reading', async () => {
    store([{ ...aWaiver(), language: 'fr', rowVersion: undefined }]);
    expect(await settle(service().list())).toMatchObject([{ language: 'en', rowVersion: 1 }]);
  });
});

describe('LocalWaivers changes', () => {
  it('numbers the next waiver 0026 with the current year, also in January of a new year', async () => {
    await settle(service().list());
    vi.setSystemTime(new Date(2027, 0, 2, 9, 0));
    const waiver = await settle(service().create(input()));
    expect(waiver).toMatchObject({
      number: 'WVR-2027-0026',
      status: 'Pending signature',
      customerName: 'Ana Ruiz',
      customerEmail: 'ana@example.com',
      language: 'en',
      createdBy: ACTOR,
      rowVersion: 1,
      signerName: null,
    });
    expect(waiver.id).toMatch(/^wvr-[0-9a-f-]{36}$/);
    expect(stored()![0]).toEqual(waiver);
  });

  it('signs on screen, then voids keeping the signer and image', async () => {
    store([aWaiver()]);
    const signed = await settle(service().sign('wvr-1', { signerName: ' Ana ', method: 'On screen', signatureImage: 'data:image/png;base64,AA' }, 1));
    expect(signed).toMatchObject({ status: 'Signed', signerName: 'Ana', signatureMethod: 'On screen', signatureImage: 'data:image/png;base64,AA', rowVersion: 2 });
    const voided = await settle(service().void('wvr-1', ' Wrong customer ', 2));
    expect(voided).toMatchObject({ status: 'Voided', voidReason: 'Wrong customer', signerName: 'Ana', signatureImage: 'data:image/png;base64,AA', rowVersion: 3 });
  });

  it('stores no image for a paper signature', async () => {
    store([aWaiver()]);
    expect(await settle(service().sign('wvr-1', { signerName: 'Ana', method: 'Paper', signatureImage: 'data:x' }))).toMatchObject({ signatureMethod: 'Paper', signatureImage: null });
  });

  it.each<{ title: string; waiver: Partial<WaiverRecord>; call: (s: LocalWaivers) => Promise<unknown>; code: WaiverErrorCode; message: string }>([
    { title: 'create without a customer', waiver: {}, call: (s) => s.create(input({ customerName: ' ' })), code: 'VALIDATION', message: 'Enter the customer’s name.' },
    { title: 'create without a required field', waiver: {}, call: (s) => s.create(input({ details: { recommendation: 'x', reason: ' ' } })), code: 'VALIDATION', message: 'Fill in “Why it was recommended”.' },
    { title: 'create for an invoice the store doesn’t have', waiver: {}, call: (s) => s.create(input({ invoiceId: 'inv-none' })), code: 'VALIDATION', message: 'That invoice isn’t one of this workspace’s.' },
    { title: 'sign an unknown id', waiver: {}, call: (s) => s.sign('nope', { signerName: '', method: 'Paper', signatureImage: null }, 9), code: 'NOT_FOUND', message: 'Waiver not found.' },
    { title: 'sign a stale version before its status', waiver: { status: 'Signed' }, call: (s) => s.sign('wvr-1', { signerName: '', method: 'Paper', signatureImage: null }, 7), code: 'CONFLICT', message: CONFLICT },
    { title: 'sign a signed waiver', waiver: { status: 'Signed' }, call: (s) => s.sign('wvr-1', { signerName: '', method: 'Paper', signatureImage: null }), code: 'INVALID_TRANSITION', message: 'This waiver is already signed.' },
    { title: 'sign without a name before the image', waiver: {}, call: (s) => s.sign('wvr-1', { signerName: ' ', method: 'On screen', signatureImage: null }), code: 'VALIDATION', message: 'Enter the signer’s name.' },
    { title: 'sign on screen without an image', waiver: {}, call: (s) => s.sign('wvr-1', { signerName: 'Ana', method: 'On screen', signatureImage: null }), code: 'VALIDATION', message: 'Capture the signature first.' },
    { title: 'sign on screen with an image the pad didn’t draw', waiver: {}, call: (s) => s.sign('wvr-1', { signerName: 'Ana', method: 'On screen', signatureImage: 'http://example.com/sig.png' }), code: 'VALIDATION', message: 'The signature wasn’t accepted. Capture it again on the pad.' },
    { title: 'void an unknown id', waiver: {}, call: (s) => s.void('nope', ''), code: 'NOT_FOUND', message: 'Waiver not found.' },
    { title: 'void a stale version', waiver: {}, call: (s) => s.void('wvr-1', 'x', 2), code: 'CONFLICT', message: CONFLICT },
    { title: 'void at a version no waiver has', waiver: {}, call: (s) => s.void('wvr-1', 'x', 0), code: 'VALIDATION', message: 'The waiver was not accepted. Check its details and try again.' },
    { title: 'void a voided waiver before its reason', waiver: { status: 'Voided' }, call: (s) => s.void('wvr-1', ''), code: 'INVALID_TRANSITION', message: 'Already voided.' },
    { title: 'void without a reason', waiver: {}, call: (s) => s.void('wvr-1', '  '), code: 'VALIDATION', message: 'Give a reason for voiding.' },
  ])('refuses to $title and writes nothing', async ({ waiver, call, code, message }) => {
    store([aWaiver(waiver)]);
    const before = localStorage.getItem(localWaiversKey(STORE));
    expect(await failure(call(service()))).toEqual({ code, message });
    expect(localStorage.getItem(localWaiversKey(STORE))).toBe(before);
  });
});
