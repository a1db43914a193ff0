import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { listStoreProducts } from '../../inventory/index';
import type { TransitService } from '../api/TransitService';
import { toTransitProduct } from '../model/toTransitProduct';
import { sortTransitLocations } from './sortTransitLocations';
import type { TransitData } from './TransitData';

/** Locations, balances, movements and the store's products, all at once. */
export async function loadTransitData(service: TransitService, store: Store, session: InventoryHostApi | null): Promise<TransitData> {
  const [locations, balances, movements, products] = await Promise.all([
    service.listLocations(),
    service.listBalances(),
    service.listMovements(),
    listStoreProducts(store, session),
  ]);
  return {
    locations: sortTransitLocations(locations),
    balances: balances.filter((balance) => balance.in_transit_quantity > 0),
    movements,
    products: products.map(toTransitProduct),
  };
}
