import { API_ENDPOINTS } from '../../../core/api/endpoints';

/** The suite's customer paths; ids are encoded as one path segment. */
export const CUSTOMER_PATHS = {
  customers: API_ENDPOINTS.customers.list,
  customer: (id: string) => API_ENDPOINTS.customers.update(encodeURIComponent(id)),
  invoices: API_ENDPOINTS.invoices.list,
};
