import type { Store } from '../../../core/session/Store';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import type { TransitLocation } from '../model/TransitLocation';
import { transitMoveKind, type TransitMoveKind } from '../model/transitMoveKind';
import type { TransitProduct } from '../model/TransitProduct';
import type { MovePreset } from './MovePreset';

export interface MoveEnds {
  source: string;
  destination: string;
}

/** The kind a preset opens with. */
export function presetKind(preset: MovePreset): TransitMoveKind {
  if (preset.source && preset.destination) return transitMoveKind(preset.source, preset.destination);
  if (preset.source && preset.source !== INVENTORY_ENDPOINT) return 'to-inventory';
  return 'to-transit';
}

/** Sellable units of the product at a store (an API location id); the product's own count without a store. */
export function availableAtStore(product: TransitProduct | undefined, storeId: string, currentApiLocationId: string | undefined): number {
  if (!product) return 0;
  if (!storeId) return product.available;
  if (product.availableByLocation) return product.availableByLocation[storeId] ?? 0;
  return storeId === currentApiLocationId ? product.available : 0;
}

export function eligibleProducts(
  kind: TransitMoveKind,
  products: readonly TransitProduct[],
  storeId: string,
  currentApiLocationId: string | undefined,
  inTransitFor: (productId: string) => number,
): TransitProduct[] {
  return products.filter((product) =>
    kind === 'to-transit' ? availableAtStore(product, storeId, currentApiLocationId) > 0 : inTransitFor(product.id) > 0,
  );
}

const firstOther = (locations: readonly TransitLocation[], except: string) => locations.find((location) => location.id !== except)?.id ?? '';

/** The ends after the kind or the product changed. */
export function resetEnds(kind: TransitMoveKind, locations: readonly TransitLocation[], holding: readonly TransitLocation[]): MoveEnds {
  const firstHolding = holding[0]?.id ?? '';
  if (kind === 'to-transit') return { source: INVENTORY_ENDPOINT, destination: locations[0]?.id ?? '' };
  if (kind === 'to-inventory') return { source: firstHolding, destination: INVENTORY_ENDPOINT };
  return { source: firstHolding, destination: firstOther(locations, firstHolding) };
}

/** Fills an empty end once locations are known; set ends stay. */
export function completeEnds(kind: TransitMoveKind, ends: MoveEnds, locations: readonly TransitLocation[], holding: readonly TransitLocation[]): MoveEnds {
  let { source, destination } = ends;
  if (kind !== 'to-inventory' && !destination && locations.length > 0) destination = kind === 'between' ? firstOther(locations, source) : locations[0].id;
  if (kind !== 'to-transit' && !source && holding.length > 0) source = holding[0].id;
  return { source, destination };
}

/** Stores that have an API location: the ones a move can name. */
export const apiStoresOf = (stores: readonly Store[]) => stores.filter((store) => store.apiLocationId);

/** The chosen store, or the current store's when the choice is not one of the API stores. */
export function effectiveStore(chosen: string, stores: readonly Store[], current: Store): string {
  if (stores.some((store) => store.apiLocationId === chosen)) return chosen;
  return current.apiLocationId ?? chosen;
}
