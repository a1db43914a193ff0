// The REST transit service and the stock transfer against the running stand-in.
import { beforeEach, describe, expect, it } from 'vitest';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR, MAIN_ID, NORTH_ID, NORTHWIND, OUTLET_ID } from '../../../core/session/testing/standInStores';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import { TransitError } from '../model/TransitError';
import type { TransitMoveInput } from '../model/TransitMoveInput';
import { TransitApi } from './TransitApi';
import { refusalOf } from '../../../core/testing/refusalOf';

const DRIVER = '5eed0000-0000-4000-8000-00000000d001';
const MULTIMETER = '5eed0000-0000-4000-8000-00000000d006';
const REPAIR = '5eed0000-0000-4000-8000-00000000f001';
const WARRANTY = '5eed0000-0000-4000-8000-00000000f002';

const session = () => createInventoryHostApi(HARBOR);
const transitAt = (store: string) => new TransitApi(session(), store);

const failureOf = (work: Promise<unknown>) => refusalOf(work, TransitError);

/** The product's units per store, as the products service reports them. */
async function stockOf(product: string): Promise<Record<string, number>> {
  const answer = (await session().request!(`/api/v1/products/${product}`)) as { stock_by_location: Array<{ location_id: string; quantity: number }> };
  return Object.fromEntries(answer.stock_by_location.map((entry) => [entry.location_id, entry.quantity]));
}

const move = (overrides: Partial<TransitMoveInput>): TransitMoveInput => ({
  tenant_inventory_id: DRIVER,
  source: INVENTORY_ENDPOINT,
  destination: REPAIR,
  quantity: 1,
  serials: null,
  ...overrides,
});

beforeEach(async () => {
  await resetStandIn();
  await signInToStandIn('sam.staff', HARBOR);
});

describe('TransitApi against the stand-in', () => {
  it('creates, renames, meets a duplicate name and the Repair lock, and deletes once empty', async () => {
    const transit = transitAt(MAIN_ID);
    const created = await transit.createLocation({ name: '  Paint shop ' });
    expect(created).toMatchObject({ name: 'Paint shop', is_builtin: false, tenant_id: HARBOR });
    expect((await transit.renameLocation(created.id, { name: 'PAINT SHOP' })).name).toBe('PAINT SHOP');
    const duplicate = await failureOf(transit.createLocation({ name: 'repair' }));
    expect([duplicate.code, duplicate.message]).toEqual(['DUPLICATE_NAME', 'Another transit location already has that name.']);
    expect((await failureOf(transit.renameLocation(REPAIR, { name: 'Bench' }))).code).toBe('BUILTIN_LOCATION');
    expect((await failureOf(transit.deleteLocation(REPAIR))).code).toBe('BUILTIN_LOCATION');

    await transit.move(move({ destination: created.id, quantity: 2 }));
    const inUse = await failureOf(transit.deleteLocation(created.id));
    expect([inUse.code, inUse.details]).toEqual(['LOCATION_IN_USE', { held_units: 2 }]);
    await transit.move(move({ source: created.id, destination: INVENTORY_ENDPOINT, quantity: 2 }));
    await transit.deleteLocation(created.id);
    expect((await transit.listLocations()).map((location) => location.id)).not.toContain(created.id);
  });

  it('changes stock only at the store of each kind of move, and lists that store’s records', async () => {
    const north = transitAt(NORTH_ID);
    await north.move(move({ destination: WARRANTY, quantity: 4 }));
    expect(await stockOf(DRIVER)).toEqual({ [MAIN_ID]: 18, [NORTH_ID]: 8, [OUTLET_ID]: 6 });
    await north.move(move({ source: WARRANTY, destination: REPAIR, quantity: 3 }));
    expect(await stockOf(DRIVER)).toEqual({ [MAIN_ID]: 18, [NORTH_ID]: 8, [OUTLET_ID]: 6 });
    await north.move(move({ source: REPAIR, destination: INVENTORY_ENDPOINT, quantity: 3 }));
    expect(await stockOf(DRIVER)).toEqual({ [MAIN_ID]: 18, [NORTH_ID]: 11, [OUTLET_ID]: 6 });
    // A move naming its own store goes there, whatever the service's store.
    await transitAt(MAIN_ID).move(move({ quantity: 1, location_id: OUTLET_ID }));
    expect((await stockOf(DRIVER))[OUTLET_ID]).toBe(5);

    const balances = await north.listBalances({ tenant_inventory_id: DRIVER });
    expect(balances.map((balance) => [balance.transit_location_id, balance.in_transit_quantity])).toEqual([[WARRANTY, 1]]);
    expect(balances[0].updated_at).toMatch(/Z$/);
    expect((await north.listMovements({ tenant_inventory_id: DRIVER })).map((movement) => movement.destination)).toEqual([INVENTORY_ENDPOINT, REPAIR, WARRANTY]);
    expect((await transitAt(MAIN_ID).listBalances({ tenant_inventory_id: DRIVER })).map((balance) => balance.in_transit_quantity)).toEqual([2]);
  });

  it('refuses moves by the rules and changes nothing', async () => {
    const transit = transitAt(MAIN_ID);
    const cases: Array<[TransitMoveInput, string, Record<string, unknown>]> = [
      [move({ quantity: 0, tenant_inventory_id: 'nope' }), 'VALIDATION', { quantity: 0 }],
      [move({ source: REPAIR }), 'VALIDATION', { field: 'destination' }],
      [move({ tenant_inventory_id: 'nope' }), 'NOT_FOUND', { tenant_inventory_id: 'nope' }],
      [move({ quantity: 19 }), 'INSUFFICIENT_QUANTITY', { requested: 19, available: 18 }],
    ];
    for (const [input, code, details] of cases) {
      const failure = await failureOf(transit.move(input));
      expect([failure.code, failure.details]).toEqual([code, details]);
    }
    expect(await stockOf(DRIVER)).toEqual({ [MAIN_ID]: 18, [NORTH_ID]: 12, [OUTLET_ID]: 6 });
    expect(await transit.listMovements()).toHaveLength(5);
  });

  it('lets one of two concurrent moves of the last unit pass', async () => {
    const transit = transitAt(MAIN_ID);
    await transit.move(move({ tenant_inventory_id: MULTIMETER, quantity: 23 }));
    const results = await Promise.allSettled([
      transit.move(move({ tenant_inventory_id: MULTIMETER, destination: REPAIR })),
      transit.move(move({ tenant_inventory_id: MULTIMETER, destination: WARRANTY })),
    ]);
    expect(results.map((result) => result.status).sort()).toEqual(['fulfilled', 'rejected']);
    const refused = results.find((result) => result.status === 'rejected') as PromiseRejectedResult;
    expect((refused.reason as TransitError).code).toBe('INSUFFICIENT_QUANTITY');
    expect((await stockOf(MULTIMETER))[MAIN_ID]).toBe(0);
  });

  it('transfers stock between two stores', async () => {
    await new TransitApi(session()).transferStock({ product_id: DRIVER, from_location_id: MAIN_ID, to_location_id: NORTH_ID, quantity: 5, note: 'Weekend' });
    expect(await stockOf(DRIVER)).toEqual({ [MAIN_ID]: 13, [NORTH_ID]: 17, [OUTLET_ID]: 6 });
  });

  it('keeps to the workspace and refuses a read-only member’s writes', async () => {
    await signInToStandIn('max.multi', NORTHWIND);
    const northwind = transitAt(MAIN_ID);
    expect((await failureOf(northwind.renameLocation(WARRANTY, { name: 'Mine' }))).code).toBe('NOT_FOUND');
    expect(await new TransitApi(createInventoryHostApi(NORTHWIND), undefined).listBalances()).toEqual([]);

    await signInToStandIn('rita.readonly', HARBOR);
    const readOnly = await failureOf(transitAt(MAIN_ID).move(move({})));
    expect(readOnly.code).toBe('UNAVAILABLE');
    expect((await transitAt(MAIN_ID).listLocations()).length).toBe(3);
  });
});
