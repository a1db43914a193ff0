import { API_ENDPOINTS } from '../../../core/api/endpoints';

export const PRESET_PATHS = {
  taxZones: API_ENDPOINTS.invoices.taxZones,
  customItems: API_ENDPOINTS.invoices.customItems,
} as const;
