export const TRANSIT_API_BASE = '/api/v1/transit';

export const TRANSIT_PATHS = {
  locations: `${TRANSIT_API_BASE}/locations`,
  location: (id: string) => `${TRANSIT_API_BASE}/locations/${encodeURIComponent(id)}`,
  balances: `${TRANSIT_API_BASE}/balances`,
  movements: `${TRANSIT_API_BASE}/movements`,
  move: `${TRANSIT_API_BASE}/move`,
  transfers: '/api/v1/locations/transfers',
};
