import { classicDelete } from '../../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';

export async function deleteTransitLocation(id: string): Promise<{ message: string; location_id: string }> {
  await classicDelete(API_ENDPOINTS.transit.locations.delete(encodeURIComponent(id)));
  return { message: 'Transit location deleted.', location_id: id };
}
