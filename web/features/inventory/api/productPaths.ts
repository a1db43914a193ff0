import { API_ENDPOINTS } from '../../../core/api/endpoints';

const segment = (id: string) => encodeURIComponent(id);

/** The suite's product paths; ids are the service's own, encoded as one path segment each. */
export const PRODUCT_PATHS = {
  products: API_ENDPOINTS.products.list,
  product: (id: string) => API_ENDPOINTS.products.get(segment(id)),
  summary: `${API_ENDPOINTS.products.list}/summary`,
  categories: API_ENDPOINTS.productCategories.list,
  category: (id: string) => API_ENDPOINTS.productCategories.get(segment(id)),
  intake: API_ENDPOINTS.products.inventoryIntake,
  receive: (id: string) => `${API_ENDPOINTS.products.get(segment(id))}/receive`,
  uploadUrl: (id: string) => API_ENDPOINTS.products.uploadUrl(segment(id)),
  images: (id: string) => API_ENDPOINTS.products.images(segment(id)),
  serials: (id: string) => `${API_ENDPOINTS.products.get(segment(id))}/serials`,
  generateSerials: (id: string) => `${API_ENDPOINTS.products.get(segment(id))}/serials/generate`,
  serial: (id: string, serialId: string) => `${API_ENDPOINTS.products.get(segment(id))}/serials/${segment(serialId)}`,
};
