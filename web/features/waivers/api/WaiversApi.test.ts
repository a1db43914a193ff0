// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { fakeApiSession, type RecordedCall } from '../../../core/session/testing/fakeApiSession';
import { aWaiverWire } from '../testing/aWaiverWire';
import { WaiverError } from './WaiverError';
import { WaiversApi } from './WaiversApi';

const wires = (count: number, from = 0) => Array.from({ length: count }, (_, i) => aWaiverWire({ id: `w-${from + i}` }));

/** A server holding `total` waivers that answers pages of its own size. */
const paged = (total: number, pageSize = 200, claimedTotal = total) => (call: RecordedCall) => {
  const offset = Number(new URLSearchParams(call.query).get('offset'));
  return { items: wires(Math.max(0, Math.min(pageSize, total - offset)), offset), total: claimedTotal };
};

describe('WaiversApi list', () => {
  it('reads 450 waivers in three pages of 200, without their signature images', async () => {
    const { session, calls } = fakeApiSession(paged(450));
    const waivers = await new WaiversApi(session).list();
    expect(waivers).toHaveLength(450);
    expect(waivers[449].id).toBe('w-449');
    expect(calls.map((call) => [call.path, call.query])).toEqual([0, 200, 400].map((offset) => ['/api/v1/waivers', [['limit', '200'], ['offset', String(offset)], ['omit', 'signatures']]]));
  });

  it('stops at an empty page although the total says more', async () => {
    const { session, calls } = fakeApiSession(paged(250, 200, 1000));
    expect(await new WaiversApi(session).list()).toHaveLength(250);
    expect(calls).toHaveLength(3);
  });

  it('reads at most 50 pages from a server that never runs dry', async () => {
    const { session, calls } = fakeApiSession(() => ({ items: wires(1), total: 1_000_000 }));
    expect(await new WaiversApi(session).list()).toHaveLength(50);
    expect(calls).toHaveLength(50);
  });
});

describe('WaiversApi read', () => {
  it('reads one waiver whole, its signature image included', async () => {
    const { session, calls } = fakeApiSession(() => aWaiverWire({ id: 'w/1', signature_image: 'data:image/png;base64,AA' }));
    expect(await new WaiversApi(session).read('w/1')).toMatchObject({ id: 'w/1', signatureImage: 'data:image/png;base64,AA' });
    expect(calls.map(({ method, path }) => [method, path])).toEqual([['GET', '/api/v1/waivers/w%2F1']]);
  });
});

describe('WaiversApi changes', () => {
  it('posts sign and void to the waiver’s paths and reads the answer', async () => {
    const { session, calls } = fakeApiSession((call) => aWaiverWire({ status: call.path.endsWith('/void') ? 'voided' : 'signed' }));
    const api = new WaiversApi(session);
    expect((await api.sign('w/1', { signerName: 'Ana', method: 'Paper', signatureImage: null }, 1)).status).toBe('Signed');
    expect((await api.void('w-1', 'Wrong customer')).status).toBe('Voided');
    expect(calls.map(({ method, path, body }) => ({ method, path, body }))).toEqual([
      { method: 'POST', path: '/api/v1/waivers/w%2F1/signature', body: { signer_name: 'Ana', signature_method: 'paper', signature_image: null, row_version: 1 } },
      { method: 'POST', path: '/api/v1/waivers/w-1/void', body: { reason: 'Wrong customer' } },
    ]);
  });

  it('turns the server’s refusal into a WaiverError', async () => {
    const { session } = fakeApiSession(() => {
      throw new APIClientError('Stale.', 409, 'concurrency_conflict');
    });
    const refusal = new WaiversApi(session).void('w-1', 'x', 1);
    await expect(refusal).rejects.toBeInstanceOf(WaiverError);
    await expect(refusal).rejects.toMatchObject({ code: 'CONFLICT', message: 'This waiver changed since you opened it. Reload and try again.' });
  });
});
