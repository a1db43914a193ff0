import { byId, indexBy } from '../../../core/data/indexBy';
import type { TransitBalance } from '../model/TransitBalance';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import { transitText } from '../model/transitText';
import type { TransitContextValue } from './TransitContextValue';
import type { TransitData } from './TransitData';

export type TransitLookups = Pick<TransitContextValue, 'product' | 'location' | 'endpointLabel' | 'inTransitFor' | 'heldAt' | 'quantityAt'>;

function totalsBy(balances: readonly TransitBalance[], keyOf: (balance: TransitBalance) => string): Map<string, number> {
  const totals = new Map<string, number>();
  for (const balance of balances) totals.set(keyOf(balance), (totals.get(keyOf(balance)) ?? 0) + balance.in_transit_quantity);
  return totals;
}

/**
 * The questions every transit screen asks of the loaded data. Indexed once per load: screens ask them for
 * every row and every product option, over thousands of products and balances.
 */
export function transitLookups({ locations, balances, products }: TransitData): TransitLookups {
  const productsById = indexBy(products, byId);
  const locationsById = indexBy(locations, byId);
  const byProduct = totalsBy(balances, (balance) => balance.tenant_inventory_id);
  const byLocation = totalsBy(balances, (balance) => balance.transit_location_id);
  const held = totalsBy(balances, (balance) => `${balance.tenant_inventory_id}\n${balance.transit_location_id}`);
  const product = (id: string) => productsById.get(id);
  const location = (id: string) => locationsById.get(id);
  return {
    product,
    location,
    endpointLabel: (endpoint) => (endpoint === INVENTORY_ENDPOINT ? transitText('inventory') : (location(endpoint)?.name ?? transitText('removedLocation'))),
    inTransitFor: (productId) => byProduct.get(productId) ?? 0,
    heldAt: (locationId) => byLocation.get(locationId) ?? 0,
    quantityAt: (productId, endpoint) => (endpoint === INVENTORY_ENDPOINT ? (product(productId)?.available ?? 0) : (held.get(`${productId}\n${endpoint}`) ?? 0)),
  };
}
