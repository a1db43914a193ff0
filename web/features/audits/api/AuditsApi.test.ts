// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { fakeApiSession, type RecordedCall } from '../../../core/session/testing/fakeApiSession';
import type { AuditRecord } from '../model/AuditRecord';
import { AuditError } from '../model/AuditError';
import { AuditsApi } from './AuditsApi';
import { ApiError } from '../../../core/session/ApiError';

const RECORD: AuditRecord = {
  id: 'a-1',
  audit_number: 'AUD-0001',
  scope: 'all',
  category: null,
  status: 'in_progress',
  started_at: '2026-09-29T10:00:00',
  completed_at: null,
  expected_units: [],
  counts: [],
};

const answer = (call: RecordedCall) => {
  if (call.path === '/api/v1/stock-movements') return { items: [], total: 0 };
  return call.method === 'GET' ? [RECORD] : RECORD;
};

describe('AuditsApi requests', () => {
  it.each<{ title: string; locationId?: string; run: (api: AuditsApi) => Promise<unknown>; sent: Partial<RecordedCall> }>([
    { title: 'the first trail page of the location', locationId: 'L1', run: (api) => api.trail(), sent: { path: '/api/v1/stock-movements', query: [['limit', '200'], ['location_id', 'L1']] } },
    { title: 'older trail pages carry the loaded count', run: (api) => api.trail(200), sent: { query: [['limit', '200'], ['offset', '200']] } },
    { title: 'the list', run: (api) => api.list(), sent: { path: '/api/v1/audits', method: 'GET', body: undefined } },
    {
      title: 'a category start',
      locationId: 'L1',
      run: (api) => api.start('Tools', 'Tools'),
      sent: { path: '/api/v1/audits', method: 'POST', body: { scope: 'category', category: 'Tools', location_id: 'L1', seed_from_inventory: true } },
    },
    { title: 'a start of everything', run: (api) => api.start('All merchandise'), sent: { body: { scope: 'all', category: null, location_id: null, seed_from_inventory: true } } },
    { title: 'a scan, trimmed', run: (api) => api.scan('a/1', '  SN-1 \n'), sent: { path: '/api/v1/audits/a%2F1/submit-scan', body: { code: 'SN-1' } } },
    { title: 'a missing mark', run: (api) => api.markMissing('a-1', 'p-1'), sent: { path: '/api/v1/audits/a-1/mark-missing', body: { tenant_inventory_id: 'p-1' } } },
    { title: 'a count', run: (api) => api.setCount('a-1', 'p-1', 3), sent: { path: '/api/v1/audits/a-1/counts', body: { tenant_inventory_id: 'p-1', counted_quantity: 3 } } },
    { title: 'a cleared count', run: (api) => api.setCount('a-1', 'p-1', null), sent: { body: { tenant_inventory_id: 'p-1', counted_quantity: null } } },
    { title: 'complete', run: (api) => api.complete('a-1'), sent: { path: '/api/v1/audits/a-1/complete', method: 'POST', body: {} } },
    { title: 'cancel', run: (api) => api.cancel('a-1'), sent: { path: '/api/v1/audits/a-1/cancel', method: 'POST', body: {} } },
  ])('$title', async ({ locationId, run, sent }) => {
    const { session, calls } = fakeApiSession(answer);
    await run(new AuditsApi(session, locationId));
    expect(calls).toHaveLength(1);
    expect(calls[0]).toMatchObject(sent);
  });

  it('answers counts mapped from the records', async () => {
    const { session } = fakeApiSession(answer);
    const api = new AuditsApi(session);
    expect((await api.list())[0]).toMatchObject({ id: 'AUD-0001', storeId: 'a-1', scope: 'All products' });
    expect((await api.scan('a-1', 'x')).status).toBe('In progress');
  });

  it('fails every request with an AuditError, the trail’s too', async () => {
    const { session } = fakeApiSession(() => {
      throw new ApiError('This audit is closed.', 409, { error: 'audit_closed' });
    });
    const api = new AuditsApi(session);
    for (const request of [api.trail(), api.list(), api.complete('a-1')]) await expect(request).rejects.toBeInstanceOf(AuditError);
    await expect(api.cancel('a-1')).rejects.toMatchObject({ code: 'INVALID_TRANSITION' });
  });
});
