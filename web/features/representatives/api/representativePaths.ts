import { API_ENDPOINTS } from '../../../core/api/endpoints';

/** The suite's representative paths; ids are encoded as one path segment. */
export const REPRESENTATIVE_PATHS = {
  representatives: API_ENDPOINTS.representatives.list,
  representative: (id: string) => API_ENDPOINTS.representatives.update(encodeURIComponent(id)),
  invoices: API_ENDPOINTS.invoices.list,
  /** The workspace's returns as what the figures read of them: no contacts, products or texts. */
  returns: `${API_ENDPOINTS.returns.list}?view=activity`,
};
