import { API_ENDPOINTS } from '../../../core/api/endpoints';

const segment = (id: string) => encodeURIComponent(id);

/** The suite's invoice paths; ids are the service's own, encoded as one path segment each. */
export const INVOICE_PATHS = {
  invoices: API_ENDPOINTS.invoices.list,
  /** Every invoice of the workspace as its activity only: no lines, contacts or texts. */
  activity: `${API_ENDPOINTS.invoices.list}?view=activity`,
  invoice: (id: string) => API_ENDPOINTS.invoices.get(segment(id)),
  status: (id: string) => API_ENDPOINTS.invoices.updateStatus(segment(id)),
  payments: (id: string) => API_ENDPOINTS.invoices.recordPayment(segment(id)),
  pdf: (id: string) => API_ENDPOINTS.invoices.pdf(segment(id)),
  email: (id: string) => API_ENDPOINTS.invoices.email(segment(id)),
};
