// What both transit services promise, as one table run against each: the local one in the unit tests,
// the REST one against the stand-in. Neither keeps row versions, so no case writes at a stale one.
import { expect } from 'vitest';
import { serviceContract, type ContractCase } from '../../../../core/service/testing/serviceContract';
import { INVENTORY_ENDPOINT } from '../../../../core/stock/inventoryEndpoint';
import type { TransitMoveInput } from '../../model/TransitMoveInput';
import type { TransitService } from '../TransitService';

/** A transit service with a product the store sells, and how many of it the store has for sale. */
export interface TransitSubject {
  transit: TransitService;
  product: string;
  sellable: () => Promise<number>;
}

/** What every case starts from: a bench of the contract's own holding three of the product. */
interface Arranged extends TransitSubject {
  bench: string;
  builtin: string;
  /** The sellable units before the three went to the bench. */
  stockAtStart: number;
}

const BENCH = 'Contract bench';
const HELD = 3;
const UNKNOWN = '5eed0000-0000-4000-8000-0000000fffff';

const move = (subject: Arranged, overrides: Partial<TransitMoveInput>): TransitMoveInput => ({
  tenant_inventory_id: subject.product,
  source: subject.bench,
  destination: INVENTORY_ENDPOINT,
  quantity: 1,
  serials: null,
  ...overrides,
});

const heldAt = async (subject: Arranged, location: string) =>
  (await subject.transit.listBalances({ tenant_inventory_id: subject.product, transit_location_id: location })).reduce((sum, balance) => sum + balance.in_transit_quantity, 0);

const locationIds = async (subject: Arranged) => (await subject.transit.listLocations()).map((location) => location.id);

/** Nothing moved: the bench still holds its three and the store's stock is as arranged. */
const unchanged = async (subject: Arranged) => {
  expect(await heldAt(subject, subject.bench)).toBe(HELD);
  expect(await subject.sellable()).toBe(subject.stockAtStart - HELD);
};

const CASES: ContractCase<Arranged>[] = [
  {
    title: 'a new location is listed by its trimmed name, after the built-in one',
    act: (subject) => subject.transit.createLocation({ name: '  Paint shop ' }),
    outcome: 'done',
    then: async (subject) => {
      const locations = await subject.transit.listLocations();
      expect(locations[0]).toMatchObject({ id: subject.builtin, is_builtin: true });
      expect(locations.filter((location) => location.name === 'Paint shop')).toMatchObject([{ is_builtin: false }]);
    },
  },
  { title: 'a name taken in another letter case is refused', act: (subject) => subject.transit.createLocation({ name: BENCH.toUpperCase() }), outcome: 'DUPLICATE_NAME' },
  { title: 'a blank name is refused', act: (subject) => subject.transit.createLocation({ name: '   ' }), outcome: 'VALIDATION' },
  { title: 'a name of 101 characters is refused', act: (subject) => subject.transit.createLocation({ name: 'x'.repeat(101) }), outcome: 'VALIDATION' },
  {
    title: 'a location keeps its own name in other letter case',
    act: (subject) => subject.transit.renameLocation(subject.bench, { name: BENCH.toLowerCase() }),
    outcome: 'done',
    then: async (subject) => expect((await subject.transit.listLocations()).map((location) => location.name)).toContain(BENCH.toLowerCase()),
  },
  { title: 'the built-in location is not renamed, even to a free name', act: (subject) => subject.transit.renameLocation(subject.builtin, { name: 'Bench' }), outcome: 'BUILTIN_LOCATION' },
  { title: 'the built-in location is not deleted', act: (subject) => subject.transit.deleteLocation(subject.builtin), outcome: 'BUILTIN_LOCATION' },
  { title: 'an unknown location is not renamed', act: (subject) => subject.transit.renameLocation(UNKNOWN, { name: 'X' }), outcome: 'NOT_FOUND' },
  { title: 'an unknown location is not deleted', act: (subject) => subject.transit.deleteLocation(UNKNOWN), outcome: 'NOT_FOUND' },
  {
    title: 'a location that holds units is not deleted, and says how many',
    act: async (subject) => {
      await subject.transit.deleteLocation(subject.bench).catch((failure: { details?: unknown }) => {
        expect(failure.details).toEqual({ held_units: HELD });
        throw failure;
      });
    },
    outcome: 'LOCATION_IN_USE',
    then: async (subject) => expect(await locationIds(subject)).toContain(subject.bench),
  },
  {
    title: 'a move of more than the balance is refused with what there is, and moves nothing',
    act: async (subject) => {
      await subject.transit.move(move(subject, { quantity: HELD + 1 })).catch((failure: { details?: unknown }) => {
        expect(failure.details).toEqual({ requested: HELD + 1, available: HELD });
        throw failure;
      });
    },
    outcome: 'INSUFFICIENT_QUANTITY',
    then: unchanged,
  },
  {
    title: 'a move of more than the sellable stock is refused and moves nothing',
    act: async (subject) => subject.transit.move(move(subject, { source: INVENTORY_ENDPOINT, destination: subject.bench, quantity: (await subject.sellable()) + 1 })),
    outcome: 'INSUFFICIENT_QUANTITY',
    then: unchanged,
  },
  { title: 'a move of 0 units is refused', act: (subject) => subject.transit.move(move(subject, { quantity: 0 })), outcome: 'VALIDATION', then: unchanged },
  { title: 'a move of 1.5 units is refused', act: (subject) => subject.transit.move(move(subject, { quantity: 1.5 })), outcome: 'VALIDATION', then: unchanged },
  { title: 'a move from a location to itself is refused', act: (subject) => subject.transit.move(move(subject, { destination: subject.bench })), outcome: 'VALIDATION', then: unchanged },
  { title: 'a move of an unknown product is refused', act: (subject) => subject.transit.move(move(subject, { tenant_inventory_id: UNKNOWN })), outcome: 'NOT_FOUND', then: unchanged },
  { title: 'a move to an unknown location is refused', act: (subject) => subject.transit.move(move(subject, { destination: UNKNOWN })), outcome: 'NOT_FOUND', then: unchanged },
  {
    title: 'units back into stock raise the store’s stock and are among the newest movements',
    act: (subject) => subject.transit.move(move(subject, { quantity: 2 })),
    outcome: 'done',
    then: async (subject) => {
      expect(await heldAt(subject, subject.bench)).toBe(HELD - 2);
      expect(await subject.sellable()).toBe(subject.stockAtStart - HELD + 2);
      // Among the newest: the arranging move may share its moment, and local ties are broken by id.
      const movements = await subject.transit.listMovements({ tenant_inventory_id: subject.product });
      const newest = movements.filter((movement) => movement.created_at === movements[0]?.created_at);
      expect(newest).toContainEqual(expect.objectContaining({ source: subject.bench, destination: INVENTORY_ENDPOINT, quantity: 2, serials: null }));
    },
  },
  {
    title: 'a move between locations leaves stock alone, and the emptied location may go',
    act: async (subject) => {
      await subject.transit.move(move(subject, { destination: subject.builtin, quantity: HELD }));
      await subject.transit.deleteLocation(subject.bench);
    },
    outcome: 'done',
    then: async (subject) => {
      expect(await subject.sellable()).toBe(subject.stockAtStart - HELD);
      expect(await locationIds(subject)).not.toContain(subject.bench);
      expect((await subject.transit.listBalances({ tenant_inventory_id: subject.product })).map((balance) => balance.transit_location_id)).not.toContain(subject.bench);
    },
  },
];

/** Runs the table against a subject made fresh for each case; the bench and its three units are made here. */
export function transitContract(name: string, fresh: () => Promise<TransitSubject>): void {
  serviceContract(`${name} keeps the transit contract`, async () => {
    const subject = await fresh();
    const stockAtStart = await subject.sellable();
    const bench = await subject.transit.createLocation({ name: BENCH });
    const builtin = (await subject.transit.listLocations()).find((location) => location.is_builtin)!;
    const arranged: Arranged = { ...subject, bench: bench.id, builtin: builtin.id, stockAtStart };
    await subject.transit.move(move(arranged, { source: INVENTORY_ENDPOINT, destination: bench.id, quantity: HELD }));
    return arranged;
  }, CASES);
}
