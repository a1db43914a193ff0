import type { Store } from '../../../core/session/Store';
import { legacyStockStatus } from '../../inventory/api/legacyStockStatus';
import { readLocalProducts } from '../../inventory/api/readLocalProducts';
import { writeLocalProducts } from '../../inventory/api/writeLocalProducts';
import type { TransitBalance } from '../model/TransitBalance';
import { TransitError } from '../model/TransitError';
import type { TransitLocation } from '../model/TransitLocation';
import type { TransitMoveInput } from '../model/TransitMoveInput';
import type { TransitMovement } from '../model/TransitMovement';
import { transitMoveKind } from '../model/transitMoveKind';
import { transitText } from '../model/transitText';
import { applyMoveToBalances } from '../rules/applyMoveToBalances';
import { checkedLocationName, checkEmpty, checkNotBuiltin } from '../rules/locationRules';
import { checkMove } from '../rules/moveRules';
import { buildTransitSeed } from './buildTransitSeed';
import { TRANSIT_DEMO_TENANT, transitStateKey, type TransitState } from './TransitState';
import type { TransitBalanceFilter, TransitMovementFilter, TransitService } from './TransitService';

export const TRANSIT_DEMO_LATENCY_MS = 250;

const newestFirst = (a: TransitMovement, b: TransitMovement) =>
  b.created_at === a.created_at ? (b.id < a.id ? -1 : b.id > a.id ? 1 : 0) : b.created_at < a.created_at ? -1 : 1;

/** Demo transit in local storage, seeded on first use; every rule of the model applies here. */
export class LocalTransitService implements TransitService {
  constructor(
    private readonly store: Store,
    private readonly actor: string,
    private readonly options: { storage?: Storage; latencyMs?: number } = {},
  ) {}

  async listLocations(): Promise<TransitLocation[]> {
    return (await this.read()).locations;
  }

  async createLocation(input: { name: string }): Promise<TransitLocation> {
    const state = await this.read();
    const now = new Date().toISOString();
    const created: TransitLocation = {
      id: `loc-${crypto.randomUUID()}`,
      tenant_id: TRANSIT_DEMO_TENANT,
      name: checkedLocationName(input.name, state.locations),
      is_builtin: false,
      created_at: now,
      updated_at: now,
    };
    this.write({ ...state, locations: [...state.locations, created] });
    return created;
  }

  async renameLocation(id: string, input: { name: string }): Promise<TransitLocation> {
    const state = await this.read();
    const location = this.locationIn(state, id);
    checkNotBuiltin(location, 'rename');
    const renamed = { ...location, name: checkedLocationName(input.name, state.locations, id), updated_at: new Date().toISOString() };
    this.write({ ...state, locations: state.locations.map((stored) => (stored.id === id ? renamed : stored)) });
    return renamed;
  }

  async deleteLocation(id: string): Promise<void> {
    const state = await this.read();
    const location = this.locationIn(state, id);
    checkNotBuiltin(location, 'delete');
    checkEmpty(location, state.balances);
    this.write({ ...state, locations: state.locations.filter((stored) => stored.id !== id) });
  }

  async listBalances(filter: TransitBalanceFilter = {}): Promise<TransitBalance[]> {
    return (await this.read()).balances.filter(
      (balance) =>
        (!filter.tenant_inventory_id || balance.tenant_inventory_id === filter.tenant_inventory_id) &&
        (!filter.transit_location_id || balance.transit_location_id === filter.transit_location_id),
    );
  }

  async listMovements(filter: TransitMovementFilter = {}): Promise<TransitMovement[]> {
    const movements = (await this.read()).movements;
    return movements.filter((movement) => !filter.tenant_inventory_id || movement.tenant_inventory_id === filter.tenant_inventory_id).sort(newestFirst);
  }

  async move(input: TransitMoveInput): Promise<TransitMovement> {
    const state = await this.read();
    const products = readLocalProducts(this.store, this.options.storage);
    const product = products.find((candidate) => candidate.sku === input.tenant_inventory_id);
    checkMove(input, { sellable: product?.quantity, locations: state.locations, balances: state.balances });
    const now = new Date().toISOString();
    const move = { productId: input.tenant_inventory_id, source: input.source, destination: input.destination, quantity: input.quantity };
    const kind = transitMoveKind(input.source, input.destination);
    if (product && kind !== 'between') {
      const quantity = product.quantity + (kind === 'to-transit' ? -input.quantity : input.quantity);
      const changed = products.map((stored) => (stored === product ? { ...stored, quantity, status: legacyStockStatus(quantity) } : stored));
      writeLocalProducts(this.store, changed, this.options.storage);
    }
    const movement: TransitMovement = {
      id: `mv-${crypto.randomUUID()}`,
      tenant_id: TRANSIT_DEMO_TENANT,
      tenant_inventory_id: input.tenant_inventory_id,
      source: input.source,
      destination: input.destination,
      quantity: input.quantity,
      actor: this.actor,
      serials: input.serials && input.serials.length > 0 ? [...input.serials] : null,
      created_at: now,
    };
    this.write({ ...state, balances: applyMoveToBalances(state.balances, move, now, TRANSIT_DEMO_TENANT), movements: [movement, ...state.movements] });
    return movement;
  }

  private locationIn(state: TransitState, id: string): TransitLocation {
    const location = state.locations.find((stored) => stored.id === id);
    if (!location) throw new TransitError('NOT_FOUND', transitText('errors.locationNotFound'), { location_id: id });
    return location;
  }

  private get storage(): Storage {
    return this.options.storage ?? window.localStorage;
  }

  /** Waits like a service would, then reads the state; unreadable text gives way to a fresh seed. */
  private async read(): Promise<TransitState> {
    await new Promise((resolve) => setTimeout(resolve, this.options.latencyMs ?? TRANSIT_DEMO_LATENCY_MS));
    const text = this.storage.getItem(transitStateKey(this.store.id));
    if (text !== null) {
      try {
        const parsed = JSON.parse(text) as TransitState;
        if (parsed && Array.isArray(parsed.locations) && Array.isArray(parsed.balances) && Array.isArray(parsed.movements)) return parsed;
      } catch {
        // falls through to the seed
      }
    }
    const seeded = buildTransitSeed(this.store.id);
    this.write(seeded);
    return seeded;
  }

  private write(state: TransitState): void {
    this.storage.setItem(transitStateKey(this.store.id), JSON.stringify(state));
  }
}
