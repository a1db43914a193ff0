import { classicPost } from '../../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type { ClassicTransitLocation } from '../../model/ClassicTransitLocation';
import { classicLocationOf } from './classicRecords';

export async function createTransitLocation(body: { name: string }): Promise<ClassicTransitLocation> {
  return classicLocationOf(await classicPost<Record<string, unknown>>(API_ENDPOINTS.transit.locations.create, body));
}
