import { API_ENDPOINTS } from '../../../core/api/endpoints';

const { transit } = API_ENDPOINTS;

export const TRANSIT_PATHS = {
  locations: transit.locations.list,
  location: (id: string) => transit.locations.get(encodeURIComponent(id)),
  balances: transit.balances,
  movements: transit.movements,
  move: transit.move,
  transfers: API_ENDPOINTS.locations.transfers,
};
