export const PRESET_PATHS = {
  taxZones: '/api/v1/invoice-tax-zones',
  customItems: '/api/v1/invoice-custom-items',
} as const;
