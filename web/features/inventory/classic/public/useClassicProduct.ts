import { getProduct } from '../api/classicProductsApi';
import { useAsyncData } from './useAsyncData';

/** One product by its id, reloaded when the id changes. */
export function useClassicProduct(productId: string | undefined) {
  return useAsyncData(() => (productId ? getProduct(productId) : Promise.reject(new Error('No product ID'))), [productId]);
}
