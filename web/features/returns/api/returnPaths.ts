import { API_ENDPOINTS } from '../../../core/api/endpoints';

const segment = (id: string) => encodeURIComponent(id);

export const RETURN_PATHS = {
  returns: API_ENDPOINTS.returns.list,
  // The location id goes in as it is, as the service expects it.
  byLocation: (locationId: string) => `${API_ENDPOINTS.returns.list}?location_id=${locationId}`,
  one: (id: string) => API_ENDPOINTS.returns.delete(segment(id)),
  status: (id: string) => API_ENDPOINTS.returns.status(segment(id)),
};
