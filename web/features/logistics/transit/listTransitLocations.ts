import { apiGet } from '../../../core/api/apiMethods';
import { API_ENDPOINTS } from '../../../core/api/endpoints';
import type { TransitLocation } from './TransitLocation';

/** The workspace's transit locations in the service's order; a null body counts as none. */
export async function listTransitLocations(): Promise<{ locations: TransitLocation[]; count: number }> {
  const answer = await apiGet<{ locations?: TransitLocation[] | null } | null>(API_ENDPOINTS.transit.locations.list);
  const locations = answer?.locations ?? [];
  return { locations, count: locations.length };
}
