import type { ClassicTransitLocation } from '../../model/ClassicTransitLocation';
import { INVENTORY_ENDPOINT } from '../../../../core/stock/inventoryEndpoint';

/** "Inventory", else the location's name; a deleted location keeps showing its raw id. */
export function classicEndpointName(endpoint: string, locations: ClassicTransitLocation[]): string {
  if (endpoint === INVENTORY_ENDPOINT) return 'Inventory';
  return locations.find((location) => location.location_id === endpoint)?.name ?? endpoint;
}
