// The REST waivers service against the running stand-in, signed in through the real sign-in library.
import { beforeEach, describe, expect, it } from 'vitest';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR, MAIN, NORTHWIND } from '../../../core/session/testing/standInStores';
import type { NewWaiverInput } from '../model/NewWaiverInput';
import { createWaiversService } from './createWaiversService';
import { WaiverError, type WaiverErrorCode } from './WaiverError';
import { refusalOf } from '../../../core/testing/refusalOf';

// 2 × 2 RGBA, compressed, as a browser's canvas writes it.
const PAD_PNG = 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEklEQVR42mNgAIL///8zMMAYACzlBfst/75bAAAAAElFTkSuQmCC';
const CONFLICT = 'This waiver changed since you opened it. Reload and try again.';
const SIGNED_OR_VOIDED = 'This waiver was already signed or voided. Reload it to see where it stands.';
const OPEN_INVOICE_ID = '5eed0000-0000-4000-8000-0000000f0003';

const waivers = (workspace = HARBOR) => createWaiversService(MAIN, createInventoryHostApi(workspace));

const input = (overrides: Partial<NewWaiverInput> = {}): NewWaiverInput => ({
  templateId: 'declined-service',
  language: 'es',
  invoiceId: OPEN_INVOICE_ID,
  invoiceNumber: '',
  customerName: ' Ana Ruiz ',
  customerEmail: '',
  customerPhone: '(809) 555-0100',
  address: '',
  details: { recommendation: 'Rotar llantas', reason: 'Desgaste irregular' },
  ...overrides,
});

async function failureOf(work: Promise<unknown>): Promise<{ code: WaiverErrorCode; message: string }> {
  const { code, message } = await refusalOf(work, WaiverError);
  return { code, message };
}

beforeEach(async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
});

describe('WaiversApi against the stand-in', () => {
  it('reads 450 waivers in three pages, newest first', async () => {
    const service = waivers();
    const extra = Array.from({ length: 445 }, (_, i) => input({ invoiceId: null, customerName: `Customer ${i}` }));
    for (let start = 0; start < extra.length; start += 25) await Promise.all(extra.slice(start, start + 25).map((one) => service.create(one)));
    const all = await service.list();
    expect(all).toHaveLength(450);
    expect(new Set(all.map((waiver) => waiver.number)).size).toBe(450);
    expect(all.slice(-5).map((waiver) => waiver.number.slice(-4))).toEqual(['0021', '0022', '0023', '0024', '0025']);
  });

  it('creates for an invoice, signs on screen, then voids keeping the signer', async () => {
    const service = waivers();
    const created = await service.create(input());
    expect(created).toMatchObject({ status: 'Pending signature', language: 'es', customerName: 'Ana Ruiz', customerEmail: '', invoiceId: OPEN_INVOICE_ID, rowVersion: 1 });
    expect(created.invoiceNumber).toMatch(/^INV-\d{4}-\d{4}$/);
    const signed = await service.sign(created.id, { signerName: ' Ana Ruiz ', method: 'On screen', signatureImage: PAD_PNG }, created.rowVersion);
    expect(signed).toMatchObject({ status: 'Signed', signerName: 'Ana Ruiz', signatureMethod: 'On screen', signatureImage: PAD_PNG, rowVersion: 2 });
    const voided = await service.void(created.id, ' Wrong customer ', signed.rowVersion);
    expect(voided).toMatchObject({ status: 'Voided', voidReason: 'Wrong customer', signerName: 'Ana Ruiz', signatureImage: PAD_PNG, rowVersion: 3 });
    // The list leaves the signature out; the one waiver carries it.
    expect((await service.list()).find((waiver) => waiver.id === created.id)).toEqual({ ...voided, signatureImage: null });
    expect(await service.read(created.id)).toEqual(voided);
  });

  it('refuses signing twice, voiding twice, a stale version, an http image and a blank reason', async () => {
    const service = waivers();
    const pending = await service.create(input({ invoiceId: null }));
    const other = await service.create(input({ invoiceId: null }));
    expect(await failureOf(service.sign(pending.id, { signerName: 'Ana', method: 'On screen', signatureImage: 'http://example.com/sig.png' }))).toMatchObject({ code: 'VALIDATION' });
    expect(await failureOf(service.void(pending.id, '   '))).toEqual({ code: 'VALIDATION', message: 'Give a reason for voiding.' });
    await service.sign(pending.id, { signerName: 'Ana', method: 'Paper', signatureImage: null });
    expect(await failureOf(service.sign(pending.id, { signerName: 'Ana', method: 'Paper', signatureImage: null }))).toEqual({ code: 'INVALID_TRANSITION', message: SIGNED_OR_VOIDED });
    expect(await failureOf(service.void(other.id, 'x', other.rowVersion + 1))).toEqual({ code: 'CONFLICT', message: CONFLICT });
    await service.void(other.id, 'Duplicate');
    expect(await failureOf(service.void(other.id, 'Again'))).toEqual({ code: 'INVALID_TRANSITION', message: SIGNED_OR_VOIDED });
  });

  it('does not find another workspace’s waiver, and read-only members change nothing', async () => {
    const pending = await waivers().create(input({ invoiceId: null }));
    await signInToStandIn('max.multi', NORTHWIND);
    expect((await failureOf(waivers(NORTHWIND).void(pending.id, 'x'))).code).toBe('NOT_FOUND');
    await signInToStandIn('rita.readonly', HARBOR);
    const readOnly = waivers();
    expect(await failureOf(readOnly.void(pending.id, 'x'))).toMatchObject({ code: 'UNAVAILABLE' });
    expect(await failureOf(readOnly.create(input()))).toMatchObject({ code: 'UNAVAILABLE' });
    expect((await readOnly.list()).find((waiver) => waiver.id === pending.id)?.status).toBe('Pending signature');
  });
});
