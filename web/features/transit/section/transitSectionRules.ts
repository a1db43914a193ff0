import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import type { TransitBalance } from '../model/TransitBalance';
import type { TransitMovement } from '../model/TransitMovement';
import { transitMoveKind, type TransitMoveKind } from '../model/transitMoveKind';
import type { TransitProduct } from '../model/TransitProduct';
import { transitText } from '../model/transitText';

export const STALE_AFTER_DAYS = 7;
const DAY_MS = 24 * 60 * 60 * 1000;
export const SYSTEM_ACTOR = 'System';

export type HoldingSort = 'recent' | 'oldest' | 'units' | 'name';

export interface TransitFilters {
  location: string;
  search: string;
  category: string;
  age: 'all' | '7' | '30';
  sort: HoldingSort;
  kind: 'all' | TransitMoveKind;
  period: 'all' | '7' | '30' | '90';
  actor: string;
}

export const CLEAR_FILTERS: TransitFilters = { location: 'all', search: '', category: 'all', age: 'all', sort: 'recent', kind: 'all', period: 'all', actor: 'all' };

/** Whole days from then to now, rounded down. */
const wholeDaysBefore = (now: number, then: number) => Math.floor((now - then) / DAY_MS);
export const daysSince = (time: string, now: number) => wholeDaysBefore(now, new Date(time).getTime());

export const idleText = (days: number) => (days <= 0 ? transitText('page.movedToday') : transitText('page.idleDays', { count: days }));

export const actorOf = (movement: TransitMovement) => movement.actor ?? SYSTEM_ACTOR;

type ProductOf = (id: string) => TransitProduct | undefined;

// A store's movements run to tens of thousands, read again at every visit: their times are parsed once per list
// (lists are never changed in place).
const movementTimes = new WeakMap<readonly TransitMovement[], Float64Array>();

function createdTimes(movements: readonly TransitMovement[]): Float64Array {
  let times = movementTimes.get(movements);
  if (!times) {
    times = new Float64Array(movements.length);
    movements.forEach((movement, index) => (times![index] = new Date(movement.created_at).getTime()));
    movementTimes.set(movements, times);
  }
  return times;
}

/** Name, a blank and the SKU (an unloaded product: its id), holding the search text in any case. */
function matches(search: string, productId: string, product: ProductOf): boolean {
  const wanted = search.trim().toLowerCase();
  if (!wanted) return true;
  const known = product(productId);
  const haystack = known ? `${known.name} ${known.sku}` : ` ${productId}`;
  return haystack.toLowerCase().includes(wanted);
}

export function holdingRows(balances: readonly TransitBalance[], filters: TransitFilters, product: ProductOf, now: number): TransitBalance[] {
  const nameOf = (balance: TransitBalance) => product(balance.tenant_inventory_id)?.name ?? transitText('unknownProduct');
  const rows = balances.filter(
    (balance) =>
      (filters.location === 'all' || balance.transit_location_id === filters.location) &&
      (filters.category === 'all' || product(balance.tenant_inventory_id)?.category === filters.category) &&
      (filters.age === 'all' || daysSince(balance.updated_at, now) >= Number(filters.age)) &&
      matches(filters.search, balance.tenant_inventory_id, product),
  );
  // Parsed once each, not at every comparison.
  const times = new Map(rows.map((balance) => [balance, new Date(balance.updated_at).getTime()]));
  const time = (balance: TransitBalance) => times.get(balance)!;
  const order: Record<HoldingSort, (a: TransitBalance, b: TransitBalance) => number> = {
    recent: (a, b) => time(b) - time(a),
    oldest: (a, b) => time(a) - time(b),
    units: (a, b) => b.in_transit_quantity - a.in_transit_quantity,
    name: (a, b) => nameOf(a).localeCompare(nameOf(b)),
  };
  return [...rows].sort(order[filters.sort]);
}

export function historyRows(movements: readonly TransitMovement[], filters: TransitFilters, product: ProductOf, now: number): TransitMovement[] {
  const times = filters.period === 'all' ? null : createdTimes(movements);
  return movements.filter(
    (movement, index) =>
      (filters.kind === 'all' || transitMoveKind(movement.source, movement.destination) === filters.kind) &&
      (filters.location === 'all' || movement.source === filters.location || movement.destination === filters.location) &&
      (times === null || wholeDaysBefore(now, times[index]) < Number(filters.period)) &&
      (filters.actor === 'all' || actorOf(movement) === filters.actor) &&
      matches(filters.search, movement.tenant_inventory_id, product),
  );
}

const codeOrder = (values: Iterable<string>) => [...new Set(values)].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));

export const categoriesOf = (balances: readonly TransitBalance[], product: ProductOf) =>
  codeOrder(balances.flatMap((balance) => product(balance.tenant_inventory_id)?.category ?? []));

const actorLists = new WeakMap<readonly TransitMovement[], string[]>();

export function actorsOf(movements: readonly TransitMovement[]): string[] {
  let actors = actorLists.get(movements);
  if (!actors) actorLists.set(movements, (actors = codeOrder(movements.map(actorOf))));
  return actors;
}

export interface TransitMetrics {
  units: number;
  products: number;
  backThisWeek: number;
  movementsThisWeek: number;
}

/** The four figures, from all balances and movements, not the filtered rows. */
export function transitMetrics(balances: readonly TransitBalance[], movements: readonly TransitMovement[], now: number): TransitMetrics {
  const times = createdTimes(movements);
  const week = movements.filter((_, index) => now - times[index] <= 7 * DAY_MS);
  return {
    units: balances.reduce((sum, balance) => sum + balance.in_transit_quantity, 0),
    products: new Set(balances.map((balance) => balance.tenant_inventory_id)).size,
    backThisWeek: week.filter((movement) => movement.destination === INVENTORY_ENDPOINT).reduce((sum, movement) => sum + movement.quantity, 0),
    movementsThisWeek: week.length,
  };
}
