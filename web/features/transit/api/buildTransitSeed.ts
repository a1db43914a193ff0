import { SAMPLE_TRANSIT, type SampleTransitStore } from '../../../core/demo/sampleTransit';
import type { TransitLocation } from '../model/TransitLocation';
import type { TransitMovement } from '../model/TransitMovement';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import type { TransitBalance } from '../model/TransitBalance';
import { balanceId } from '../rules/applyMoveToBalances';
import { transitSeedTimestamp } from './transitSeedTimestamp';
import { TRANSIT_DEMO_TENANT, type TransitState } from './TransitState';

export const BUILTIN_LOCATION_ID = 'loc-repair';

const location = (id: string, name: string, ageDays: number, isBuiltin: boolean, now: Date): TransitLocation => {
  const at = transitSeedTimestamp(ageDays, now);
  return { id, tenant_id: TRANSIT_DEMO_TENANT, name, is_builtin: isBuiltin, created_at: at, updated_at: at };
};

/** A demo store's first transit state; balances follow from the movements, and no product stock changes. */
export function buildTransitSeed(storeId: string, now = new Date()): TransitState {
  const seed = SAMPLE_TRANSIT[storeId as SampleTransitStore] ?? SAMPLE_TRANSIT.main;
  const locations = [
    location(BUILTIN_LOCATION_ID, 'Repair', 120, true, now),
    ...seed.locations.map((extra) => location(extra.id, extra.name, extra.ageDays, false, now)),
  ];
  const movements: TransitMovement[] = seed.movements.map((row, index) => ({
    id: `mv-${storeId}-${index + 1}`,
    tenant_id: TRANSIT_DEMO_TENANT,
    tenant_inventory_id: row.sku,
    source: row.from,
    destination: row.to,
    quantity: row.quantity,
    actor: row.actor,
    serials: row.serials.length > 0 ? [...row.serials] : null,
    created_at: transitSeedTimestamp(row.daysAgo, now),
  }));
  return { locations, balances: seedBalances(movements), movements };
}

/** Per product and location, what the movements brought less what they took; only holdings above 0 stay. */
function seedBalances(movements: readonly TransitMovement[]): TransitBalance[] {
  const held = new Map<string, TransitBalance>();
  const change = (movement: TransitMovement, locationId: string, units: number) => {
    if (locationId === INVENTORY_ENDPOINT) return;
    const id = balanceId(movement.tenant_inventory_id, locationId);
    const balance = held.get(id) ?? {
      id,
      tenant_id: TRANSIT_DEMO_TENANT,
      tenant_inventory_id: movement.tenant_inventory_id,
      transit_location_id: locationId,
      in_transit_quantity: 0,
      created_at: movement.created_at,
      updated_at: movement.created_at,
    };
    held.set(id, { ...balance, in_transit_quantity: balance.in_transit_quantity + units, updated_at: movement.created_at });
  };
  for (const movement of [...movements].sort((a, b) => a.created_at.localeCompare(b.created_at))) {
    change(movement, movement.source, -movement.quantity);
    change(movement, movement.destination, movement.quantity);
  }
  return [...held.values()].filter((balance) => balance.in_transit_quantity > 0);
}
