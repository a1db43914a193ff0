import { INVENTORY_ENDPOINT } from '../model/inventoryEndpoint';
import { transitText } from '../model/transitText';
import type { TransitContextValue } from './TransitContextValue';
import type { TransitData } from './TransitData';

export type TransitLookups = Pick<TransitContextValue, 'product' | 'location' | 'endpointLabel' | 'inTransitFor' | 'heldAt' | 'quantityAt'>;

const sum = (values: number[]) => values.reduce((total, value) => total + value, 0);

/** The questions every transit screen asks of the loaded data. */
export function transitLookups({ locations, balances, products }: TransitData): TransitLookups {
  const product = (id: string) => products.find((candidate) => candidate.id === id);
  const location = (id: string) => locations.find((candidate) => candidate.id === id);
  return {
    product,
    location,
    endpointLabel: (endpoint) => (endpoint === INVENTORY_ENDPOINT ? transitText('inventory') : (location(endpoint)?.name ?? transitText('removedLocation'))),
    inTransitFor: (productId) => sum(balances.filter((balance) => balance.tenant_inventory_id === productId).map((balance) => balance.in_transit_quantity)),
    heldAt: (locationId) => sum(balances.filter((balance) => balance.transit_location_id === locationId).map((balance) => balance.in_transit_quantity)),
    quantityAt: (productId, endpoint) =>
      endpoint === INVENTORY_ENDPOINT
        ? (product(productId)?.available ?? 0)
        : (balances.find((balance) => balance.tenant_inventory_id === productId && balance.transit_location_id === endpoint)?.in_transit_quantity ?? 0),
  };
}
