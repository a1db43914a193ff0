import { API_ENDPOINTS } from '../../../core/api/endpoints';

const segment = (id: string) => encodeURIComponent(id);

export const WAIVER_PATHS = {
  waivers: API_ENDPOINTS.waivers.list,
  waiver: (id: string) => API_ENDPOINTS.waivers.get(segment(id)),
  signature: (id: string) => API_ENDPOINTS.waivers.signature(segment(id)),
  void: (id: string) => API_ENDPOINTS.waivers.void(segment(id)),
};
