import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { DEMO_STORES } from '../../../core/session/demoStores';
import { createProductService, LocalStockLedger } from '../../inventory/index';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import { TransitError } from '../model/TransitError';
import { buildTransitSeed } from './buildTransitSeed';
import { LocalTransitService } from './LocalTransitService';
import { transitSeedTimestamp } from './transitSeedTimestamp';
import { transitStateKey } from './TransitState';

const MAIN = DEMO_STORES[0];
const service = (store = MAIN) => new LocalTransitService(store, 'Daniel Ferrand', { latencyMs: 0 });

const ledger = () => new LocalStockLedger(MAIN);
const sellable = (sku: string) => ledger().levelOf(sku)!.quantity;
const productOf = async (sku: string) => (await createProductService(MAIN, null).getBySku(sku))!;

/** Leaves the store with exactly this many sellable units of the product. */
function setSellable(sku: string, quantity: number) {
  ledger().apply([{ productKey: sku, delta: quantity - sellable(sku) }]);
}

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date('2026-03-15T18:00:00.000Z'));
});
afterEach(() => vi.useRealTimers());

describe('the demo seed', () => {
  it('builds the "main" store from its table: Repair first, balances from the movements', () => {
    const now = new Date(2026, 2, 15, 9, 0);
    const seed = buildTransitSeed('main', now);
    expect(seed.locations.map(({ id, name, is_builtin, created_at }) => [id, name, is_builtin, created_at])).toEqual([
      ['loc-repair', 'Repair', true, transitSeedTimestamp(120, now)],
      ['loc-warranty', 'Supplier warranty', false, transitSeedTimestamp(60, now)],
      ['loc-inspection', 'Quality inspection', false, transitSeedTimestamp(30, now)],
    ]);
    expect(seed.movements.map((movement) => movement.id)).toEqual(['mv-main-1', 'mv-main-2', 'mv-main-3', 'mv-main-4', 'mv-main-5', 'mv-main-6']);
    expect(seed.movements[1].serials).toBeNull();
    expect(seed.movements[3].serials).toEqual(['DMO-0884-0031', 'DMO-0884-0032']);
    expect(seed.balances.map(({ id, in_transit_quantity, created_at, updated_at }) => [id, in_transit_quantity, created_at, updated_at])).toEqual(
      expect.arrayContaining([
        ['bal-QMH-1042-loc-repair', 2, transitSeedTimestamp(8, now), transitSeedTimestamp(3, now)],
        ['bal-QMH-2754-loc-warranty', 3, transitSeedTimestamp(34, now), transitSeedTimestamp(34, now)],
        ['bal-QMH-0884-loc-inspection', 2, transitSeedTimestamp(9, now), transitSeedTimestamp(9, now)],
        ['bal-QMH-1907-loc-repair', 1, transitSeedTimestamp(0, now), transitSeedTimestamp(0, now)],
      ]),
    );
    // QMH-2754 left inspection for the warranty: nothing stays behind at 0.
    expect(seed.balances).toHaveLength(4);
  });

  it('seeds an unknown store from "main" and stamps 10:15 local time', () => {
    expect(buildTransitSeed('elsewhere').locations.map((location) => location.id)).toEqual(['loc-repair', 'loc-warranty', 'loc-inspection']);
    const stamp = new Date(transitSeedTimestamp(2, new Date(2026, 0, 3, 18)));
    expect([stamp.getDate(), stamp.getHours(), stamp.getMinutes()]).toEqual([1, 10, 15]);
  });

  it('writes the seed once and reads moves made since; unreadable text gives way to a fresh seed', async () => {
    const first = service();
    await first.move({ tenant_inventory_id: 'QMH-1042', source: INVENTORY_ENDPOINT, destination: 'loc-warranty', quantity: 1 });
    expect((await service().listMovements()).length).toBe(7);
    localStorage.setItem(transitStateKey(MAIN.id), '{not json');
    expect((await service().listMovements()).length).toBe(6);
  });

  it('changes no product stock', async () => {
    const before = ['QMH-1042', 'QMH-2754', 'QMH-0884'].map(sellable);
    await service().listLocations();
    expect(['QMH-1042', 'QMH-2754', 'QMH-0884'].map(sellable)).toEqual(before);
  });
});

describe('local moves', () => {
  it.each([
    { title: 'the last units to transit', sellable: 2, move: 2, back: 0, quantity: 0, status: 'Out of stock' },
    // Inventory's own rule by the product's reorder point (none set: 0), not a fixed threshold.
    { title: 'one back to stock', sellable: 2, move: 2, back: 1, quantity: 1, status: 'In stock' },
    { title: 'back up to 9', sellable: 8, move: 1, back: 2, quantity: 9, status: 'In stock' },
  ])('$title leaves quantity $quantity, "$status"', async ({ sellable, move, back, quantity, status }) => {
    setSellable('QMH-1042', sellable);
    const transit = service();
    await transit.move({ tenant_inventory_id: 'QMH-1042', source: INVENTORY_ENDPOINT, destination: 'loc-warranty', quantity: move });
    if (back) await transit.move({ tenant_inventory_id: 'QMH-1042', source: 'loc-repair', destination: INVENTORY_ENDPOINT, quantity: back });
    expect(await productOf('QMH-1042')).toMatchObject({ quantity, status });
  });

  it('removes a balance with its last units and records the movement first, serials null when none', async () => {
    const transit = service();
    const movement = await transit.move({ tenant_inventory_id: 'QMH-0884', source: 'loc-inspection', destination: 'loc-repair', quantity: 2, serials: [] });
    expect(movement).toMatchObject({ actor: 'Daniel Ferrand', serials: null, quantity: 2 });
    expect(movement.id).toMatch(/^mv-/);
    const balances = await transit.listBalances({ tenant_inventory_id: 'QMH-0884' });
    expect(balances.map((balance) => [balance.transit_location_id, balance.in_transit_quantity])).toEqual([['loc-repair', 2]]);
    expect((await transit.listMovements())[0].id).toBe(movement.id);
    await transit.deleteLocation('loc-inspection');
    expect((await transit.listLocations()).map((location) => location.id)).not.toContain('loc-inspection');
  });

  it('leaves stock alone for a move between locations and changes nothing on a refusal', async () => {
    const transit = service();
    const before = sellable('QMH-1042');
    await transit.move({ tenant_inventory_id: 'QMH-1042', source: 'loc-repair', destination: 'loc-warranty', quantity: 1 });
    const stored = localStorage.getItem(transitStateKey(MAIN.id));
    const refused = await transit.move({ tenant_inventory_id: 'QMH-1042', source: 'loc-repair', destination: 'loc-warranty', quantity: 2 }).catch((failure: unknown) => failure);
    expect((refused as TransitError).details).toEqual({ requested: 2, available: 1 });
    expect(localStorage.getItem(transitStateKey(MAIN.id))).toBe(stored);
    expect(sellable('QMH-1042')).toBe(before);
  });

  it('lists movements newest first, ties by id descending', async () => {
    expect((await service().listMovements()).map((movement) => movement.id)).toEqual(['mv-main-6', 'mv-main-3', 'mv-main-1', 'mv-main-4', 'mv-main-5', 'mv-main-2']);
    const tied = { id: '', tenant_id: 't', tenant_inventory_id: 'p', source: 'INVENTORY', destination: 'loc-repair', quantity: 1, actor: null, serials: null, created_at: '2026-03-01T00:00:00.000Z' };
    localStorage.setItem(transitStateKey(MAIN.id), JSON.stringify({ locations: [], balances: [], movements: [{ ...tied, id: 'mv-a' }, { ...tied, id: 'mv-c' }, { ...tied, id: 'mv-b' }] }));
    expect((await service().listMovements()).map((movement) => movement.id)).toEqual(['mv-c', 'mv-b', 'mv-a']);
  });
});

describe('local locations', () => {
  it('creates with a trimmed name, renames to its own name in other case, refuses a duplicate', async () => {
    const transit = service();
    const created = await transit.createLocation({ name: '  Paint shop ' });
    expect(created).toMatchObject({ name: 'Paint shop', is_builtin: false, tenant_id: 'demo-tenant' });
    expect(created.id).toMatch(/^loc-/);
    expect((await transit.renameLocation(created.id, { name: 'PAINT SHOP' })).name).toBe('PAINT SHOP');
    const duplicate = (await transit.createLocation({ name: 'repair' }).catch((failure: unknown) => failure)) as TransitError;
    expect([duplicate.code, duplicate.message]).toEqual(['DUPLICATE_NAME', '"repair" is already in use.']);
  });

  it.each([
    { title: 'renaming Repair, even to a taken name', act: (transit: LocalTransitService) => transit.renameLocation('loc-repair', { name: 'Supplier warranty' }), code: 'BUILTIN_LOCATION' },
    { title: 'deleting Repair', act: (transit: LocalTransitService) => transit.deleteLocation('loc-repair'), code: 'BUILTIN_LOCATION' },
    { title: 'deleting a location that holds units', act: (transit: LocalTransitService) => transit.deleteLocation('loc-warranty'), code: 'LOCATION_IN_USE' },
    { title: 'renaming a missing location', act: (transit: LocalTransitService) => transit.renameLocation('loc-gone', { name: 'X' }), code: 'NOT_FOUND' },
  ])('refuses $title', async ({ act, code }) => {
    const failure = await act(service()).catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(TransitError);
    expect((failure as TransitError).code).toBe(code);
  });
});
