import type { Product } from '../../inventory/index';
import { productKey } from '../../../core/stock/productKey';
import type { TransitProduct } from './TransitProduct';

export function toTransitProduct(product: Product): TransitProduct {
  return {
    id: productKey(product),
    name: product.name,
    sku: product.sku,
    category: product.category,
    available: product.quantity,
    availableByLocation: product.stockByLocation,
  };
}
