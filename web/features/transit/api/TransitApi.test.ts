// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { fakeApiSession } from '../../../core/session/testing/fakeApiSession';
import { TransitError } from '../model/TransitError';
import { TransitApi } from './TransitApi';

const ZONELESS = { id: 'b1', created_at: '2026-03-01 10:00:00', updated_at: '2026-03-02T11:00:00' };

describe('TransitApi', () => {
  it('scopes balances and movements to the store, in the query’s order, and reads zoneless times as UTC', async () => {
    const { session, calls } = fakeApiSession(() => [ZONELESS]);
    const api = new TransitApi(session, 'loc-store');
    const [balances] = await Promise.all([api.listBalances({ tenant_inventory_id: 'p1' }), api.listMovements({ tenant_inventory_id: 'p1' }), api.listLocations()]);
    expect(calls.map(({ method, path, query }) => [method, path, query])).toEqual([
      ['GET', '/api/v1/transit/balances', [['location_id', 'loc-store'], ['tenant_inventory_id', 'p1']]],
      ['GET', '/api/v1/transit/movements', [['location_id', 'loc-store'], ['tenant_inventory_id', 'p1']]],
      ['GET', '/api/v1/transit/locations', []],
    ]);
    expect(balances[0]).toMatchObject({ created_at: '2026-03-01T10:00:00Z', updated_at: '2026-03-02T11:00:00Z' });
  });

  it.each([
    { store: undefined, filter: {}, expected: [] },
    { store: null, filter: { tenant_inventory_id: '' }, expected: [] },
    { store: 'loc 1', filter: { tenant_inventory_id: undefined, transit_location_id: 'loc-repair' }, expected: [['location_id', 'loc 1'], ['transit_location_id', 'loc-repair']] },
    { store: 'l', filter: { tenant_inventory_id: 'p&1' }, expected: [['location_id', 'l'], ['tenant_inventory_id', 'p&1']] },
  ])('asks balances of store $store with $filter by the set entries only', async ({ store, filter, expected }) => {
    const { session, calls } = fakeApiSession(() => []);
    await new TransitApi(session, store).listBalances(filter);
    expect(calls[0].query).toEqual(expected);
  });

  it('transfers between stores and reads the refusal in the transit vocabulary', async () => {
    const { session, calls } = fakeApiSession(() => {
      throw new APIClientError('Only 2 units are in stock there.', 409, 'INSUFFICIENT_INVENTORY', { requested: 5, available: 2 });
    });
    const transfer = { product_id: 'p1', from_location_id: 'a', to_location_id: 'b', quantity: 5 };
    const refused = await new TransitApi(session).transferStock(transfer).catch((failure: unknown) => failure);
    expect(calls[0]).toMatchObject({ method: 'POST', path: '/api/v1/locations/transfers', body: transfer });
    expect(refused).toMatchObject({ code: 'INSUFFICIENT_QUANTITY', message: 'Only 2 units are available at the source.' });
  });

  it.each([
    { title: 'the input’s own store', store: 'loc-store', input: 'loc-other', sent: 'loc-other' },
    { title: 'the current store when the input has none', store: 'loc-store', input: null, sent: 'loc-store' },
    { title: 'null unchanged when neither has one', store: undefined, input: null, sent: null },
  ])('moves for $title', async ({ store, input, sent }) => {
    const { session, calls } = fakeApiSession(() => ({ id: 'mv-1' }));
    await new TransitApi(session, store).move({ tenant_inventory_id: 'p1', source: 'INVENTORY', destination: 'loc-repair', quantity: 1, serials: null, location_id: input });
    expect(calls[0]).toMatchObject({ method: 'POST', path: '/api/v1/transit/move', body: { tenant_inventory_id: 'p1', location_id: sent } });
  });

  it('writes locations with the name only and maps a refusal', async () => {
    const { session, calls } = fakeApiSession((call) => {
      if (call.method === 'PUT') throw new APIClientError('Taken.', 409, 'DUPLICATE_NAME');
      return { id: 'loc-1', name: 'Paint shop' };
    });
    const api = new TransitApi(session, 'loc-store');
    await api.createLocation({ name: 'Paint shop' });
    await api.deleteLocation('loc/1');
    const rename = await api.renameLocation('loc-1', { name: 'Repair' }).catch((failure: unknown) => failure);
    expect(rename).toBeInstanceOf(TransitError);
    expect((rename as TransitError).code).toBe('DUPLICATE_NAME');
    expect(calls.map(({ method, path, body }) => [method, path, body])).toEqual([
      ['POST', '/api/v1/transit/locations', { name: 'Paint shop' }],
      ['DELETE', '/api/v1/transit/locations/loc%2F1', undefined],
      ['PUT', '/api/v1/transit/locations/loc-1', { name: 'Repair' }],
    ]);
  });
});
