import type { TransitBalance } from '../model/TransitBalance';
import type { TransitLocation } from '../model/TransitLocation';
import type { TransitMovement } from '../model/TransitMovement';
import type { TransitProduct } from '../model/TransitProduct';

/** The transit service's own lists of one store, as last read. */
export interface TransitLists {
  locations: TransitLocation[];
  balances: TransitBalance[];
  movements: TransitMovement[];
}

/** Everything the transit screens of one store read: the transit lists and the store's products. */
export interface TransitData extends TransitLists {
  products: TransitProduct[];
}

export const NO_TRANSIT_LISTS: TransitLists = { locations: [], balances: [], movements: [] };
