import { apiGet } from '../../../../core/api/apiMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type { NameSuggestion } from './NameSuggestion';

export const searchCustomers = async (search: string) =>
  (await apiGet<{ customers?: NameSuggestion[] }>(API_ENDPOINTS.customers.search, { search })).customers ?? [];

export const searchRepresentatives = async (search: string) =>
  (await apiGet<{ representatives?: NameSuggestion[] }>(API_ENDPOINTS.representatives.list, { search })).representatives ?? [];
