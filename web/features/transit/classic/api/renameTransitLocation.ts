import { apiPut } from '../../../../core/api/apiMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type { ClassicTransitLocation } from '../../model/ClassicTransitLocation';
import { classicLocationOf } from './classicRecords';

export async function renameTransitLocation(id: string, body: { name: string }): Promise<ClassicTransitLocation> {
  return classicLocationOf(await apiPut<Record<string, unknown>>(API_ENDPOINTS.transit.locations.rename(encodeURIComponent(id)), body));
}
