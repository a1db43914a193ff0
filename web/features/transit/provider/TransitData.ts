import type { TransitBalance } from '../model/TransitBalance';
import type { TransitLocation } from '../model/TransitLocation';
import type { TransitMovement } from '../model/TransitMovement';
import type { TransitProduct } from '../model/TransitProduct';

/** Everything the transit screens of one store read, as last loaded. */
export interface TransitData {
  locations: TransitLocation[];
  balances: TransitBalance[];
  movements: TransitMovement[];
  products: TransitProduct[];
}

export const NO_TRANSIT_DATA: TransitData = { locations: [], balances: [], movements: [], products: [] };
