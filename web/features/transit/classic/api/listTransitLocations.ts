import { classicGet } from '../../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type { ClassicTransitLocation } from '../../model/ClassicTransitLocation';
import { classicList, classicLocationOf } from './classicRecords';

/** The workspace's transit locations in the service's order; a null body counts as none. */
export async function listTransitLocations(): Promise<{ locations: ClassicTransitLocation[]; count: number }> {
  const locations = classicList(await classicGet(API_ENDPOINTS.transit.locations.list), 'locations').map(classicLocationOf);
  return { locations, count: locations.length };
}
