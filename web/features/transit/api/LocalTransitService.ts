import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import { keySlot, memberSlot } from '../../../core/service/CollectionSlot';
import { LocalCollection } from '../../../core/service/LocalCollection';
import type { StockChange, StockLedger } from '../../../core/service/StockLedger';
import type { Store } from '../../../core/session/Store';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import { LocalStockLedger } from '../../inventory/index';
import type { TransitBalance } from '../model/TransitBalance';
import type { TransitLocation } from '../model/TransitLocation';
import type { TransitMoveInput } from '../model/TransitMoveInput';
import type { TransitMovement } from '../model/TransitMovement';
import { transitRefusal } from '../model/transitRefusal';
import { applyMoveToBalances } from '../rules/applyMoveToBalances';
import { checkedLocationName, checkEmpty, checkNotBuiltin } from '../rules/locationRules';
import { checkMove } from '../rules/moveRules';
import { buildTransitSeed } from './buildTransitSeed';
import { TRANSIT_DEMO_TENANT, transitStateKey, type TransitState } from './TransitState';
import type { TransitBalanceFilter, TransitMovementFilter, TransitService } from './TransitService';

const newestFirst = (a: TransitMovement, b: TransitMovement) =>
  b.created_at === a.created_at ? (b.id < a.id ? -1 : b.id > a.id ? 1 : 0) : b.created_at < a.created_at ? -1 : 1;

// As the service lists them: the built-in location first, then by name in any letter case.
const builtinThenByName = (a: TransitLocation, b: TransitLocation) =>
  Number(b.is_builtin) - Number(a.is_builtin) || a.name.localeCompare(b.name, undefined, { sensitivity: 'base' }) || (a.id < b.id ? -1 : 1);

const latestChangeFirst = (a: TransitBalance, b: TransitBalance) => b.updated_at.localeCompare(a.updated_at) || (a.id < b.id ? -1 : 1);

const locationNotFound = (id: string) => transitRefusal('NOT_FOUND', 'errors.locationNotFound', undefined, { location_id: id });

export interface LocalTransitOptions {
  storage?: Storage;
  latencyMs?: number;
  /** The store's sellable stock; inventory's local ledger unless told. */
  ledger?: StockLedger;
}

/**
 * Demo transit of one store in its state object (`qmh_transit_v2_<store>`: locations, balances and movements,
 * seeded together on first use). Every rule of the model applies here, and an INVENTORY end changes the
 * store's stock through the ledger, in the same step as the balances, or nothing changes.
 */
export class LocalTransitService implements TransitService {
  private readonly locations: LocalCollection<TransitLocation>;
  private readonly balances: LocalCollection<TransitBalance>;
  private readonly movements: LocalCollection<TransitMovement>;
  private readonly ledger: StockLedger;

  constructor(
    store: Store,
    private readonly actor: string,
    options: LocalTransitOptions = {},
  ) {
    const state = keySlot(new WorkspaceStore(store.id, options.storage), transitStateKey(store.id));
    let seed: TransitState | undefined;
    const seeded = () => (seed ??= buildTransitSeed(store.id));
    const collection = <T extends { id: string }>(member: keyof TransitState, notFound = locationNotFound) =>
      new LocalCollection<T>({
        slot: memberSlot(state, member),
        seed: () => seeded()[member] as unknown as T[],
        idOf: (record) => record.id,
        notFound,
        latencyMs: options.latencyMs,
      });
    this.locations = collection<TransitLocation>('locations');
    this.balances = collection<TransitBalance>('balances');
    this.movements = collection<TransitMovement>('movements');
    this.ledger = options.ledger ?? new LocalStockLedger(store, options.storage);
  }

  async listLocations(): Promise<TransitLocation[]> {
    await this.locations.settle();
    return this.locations.all().sort(builtinThenByName);
  }

  async createLocation(input: { name: string }): Promise<TransitLocation> {
    await this.locations.settle();
    const now = new Date().toISOString();
    const created: TransitLocation = {
      id: `loc-${crypto.randomUUID()}`,
      tenant_id: TRANSIT_DEMO_TENANT,
      name: checkedLocationName(input.name, this.locations.all()),
      is_builtin: false,
      created_at: now,
      updated_at: now,
    };
    this.locations.save([...this.locations.all(), created]);
    return created;
  }

  async renameLocation(id: string, input: { name: string }): Promise<TransitLocation> {
    await this.locations.settle();
    checkNotBuiltin(this.locations.get(id), 'rename');
    const name = checkedLocationName(input.name, this.locations.all(), id);
    return this.locations.replace(id, (location) => ({ ...location, name, updated_at: new Date().toISOString() }));
  }

  async deleteLocation(id: string): Promise<void> {
    await this.locations.settle();
    const location = this.locations.get(id);
    checkNotBuiltin(location, 'delete');
    checkEmpty(location, this.balances.all());
    this.locations.remove(id);
  }

  async listBalances(filter: TransitBalanceFilter = {}): Promise<TransitBalance[]> {
    await this.balances.settle();
    return this.balances
      .all()
      .filter(
        (balance) =>
          (!filter.tenant_inventory_id || balance.tenant_inventory_id === filter.tenant_inventory_id) &&
          (!filter.transit_location_id || balance.transit_location_id === filter.transit_location_id),
      )
      .sort(latestChangeFirst);
  }

  async listMovements(filter: TransitMovementFilter = {}): Promise<TransitMovement[]> {
    await this.movements.settle();
    return this.movements.all().filter((movement) => !filter.tenant_inventory_id || movement.tenant_inventory_id === filter.tenant_inventory_id).sort(newestFirst);
  }

  async move(input: TransitMoveInput): Promise<TransitMovement> {
    await this.movements.settle();
    const balances = this.balances.all();
    checkMove(input, { sellable: this.ledger.levelOf(input.tenant_inventory_id)?.quantity, locations: this.locations.all(), balances });
    const stock = this.stockChangeOf(input);
    const refused = stock ? this.ledger.apply([stock]) : null;
    if (refused?.reason === 'unknown-product') throw transitRefusal('NOT_FOUND', 'errors.productNotFound', undefined, { tenant_inventory_id: input.tenant_inventory_id });
    if (refused?.reason === 'insufficient')
      throw transitRefusal('INSUFFICIENT_QUANTITY', 'errors.insufficient', { count: refused.level.quantity }, { requested: input.quantity, available: refused.level.quantity });
    const now = new Date().toISOString();
    const move = { productId: input.tenant_inventory_id, source: input.source, destination: input.destination, quantity: input.quantity };
    this.balances.save(applyMoveToBalances(balances, move, now, TRANSIT_DEMO_TENANT));
    return this.movements.insert({
      id: `mv-${crypto.randomUUID()}`,
      tenant_id: TRANSIT_DEMO_TENANT,
      tenant_inventory_id: input.tenant_inventory_id,
      source: input.source,
      destination: input.destination,
      quantity: input.quantity,
      actor: this.actor,
      serials: input.serials && input.serials.length > 0 ? [...input.serials] : null,
      created_at: now,
    });
  }

  /** Sellable units leave with a move out of INVENTORY and come back with one into it; none between locations. */
  private stockChangeOf(input: TransitMoveInput): StockChange | null {
    if (input.source === INVENTORY_ENDPOINT) return { productKey: input.tenant_inventory_id, delta: -input.quantity };
    if (input.destination === INVENTORY_ENDPOINT) return { productKey: input.tenant_inventory_id, delta: input.quantity };
    return null;
  }
}
