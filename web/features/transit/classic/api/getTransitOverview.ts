import { classicGet } from '../../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import { classicList } from './classicRecords';
import { listTransitLocations } from './listTransitLocations';
import type { TransitOverview } from './TransitOverview';

/** The locations with their balances; balances of locations not in the list are dropped. */
export async function getTransitOverview(): Promise<TransitOverview> {
  const [{ locations }, answer] = await Promise.all([listTransitLocations(), classicGet(API_ENDPOINTS.transit.balances)]);
  const balances = classicList(answer, 'balances');
  return {
    locations: locations.map((location) => ({
      location_id: location.location_id,
      name: location.name,
      is_builtin: location.is_builtin,
      items: balances
        .filter((balance) => balance.transit_location_id === location.location_id)
        .map((balance) => ({
          product_id: String(balance.tenant_inventory_id),
          product_name: String(balance.tenant_inventory_id),
          in_transit_quantity: Number(balance.in_transit_quantity),
        })),
    })),
  };
}
