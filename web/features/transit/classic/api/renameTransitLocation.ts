import { classicPut } from '../../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type { ClassicTransitLocation } from '../../model/ClassicTransitLocation';
import { classicLocationOf } from './classicRecords';

export async function renameTransitLocation(id: string, body: { name: string }): Promise<ClassicTransitLocation> {
  return classicLocationOf(await classicPut<Record<string, unknown>>(API_ENDPOINTS.transit.locations.rename(encodeURIComponent(id)), body));
}
