export const WAIVER_PATHS = {
  waivers: '/api/v1/waivers',
  waiver: (id: string) => `/api/v1/waivers/${encodeURIComponent(id)}`,
  signature: (id: string) => `/api/v1/waivers/${encodeURIComponent(id)}/signature`,
  void: (id: string) => `/api/v1/waivers/${encodeURIComponent(id)}/void`,
};
