import { classicGet } from '../../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type { NameSuggestion } from './NameSuggestion';

export const searchCustomers = async (search: string) =>
  (await classicGet<{ customers?: NameSuggestion[] }>(API_ENDPOINTS.customers.search, { search })).customers ?? [];

export const searchRepresentatives = async (search: string) =>
  (await classicGet<{ representatives?: NameSuggestion[] }>(API_ENDPOINTS.representatives.list, { search })).representatives ?? [];
