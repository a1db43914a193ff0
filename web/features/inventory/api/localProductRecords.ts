import type { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import { LocalCollection } from '../../../core/service/LocalCollection';
import { isProductRecord } from '../model/isProductRecord';
import { normalizeProduct } from '../model/normalizeProduct';
import type { Product } from '../model/Product';
import { ProductError } from './ProductError';
import { productMessage } from './productMessages';
import { productsSlot } from './productsSlot';

export const noProductWithSku = (sku: string) => new ProductError('NOT_FOUND', productMessage('noProductWithSku', { sku }));

/** A store's demo products by SKU, seeded on first read; they answer at once, as they always have. */
export function localProductRecords(workspace: WorkspaceStore, storeId: string, seed: () => readonly Product[]): LocalCollection<Product> {
  return new LocalCollection<Product>({
    slot: productsSlot(workspace, storeId),
    seed: () => seed().map(normalizeProduct),
    idOf: (product) => product.sku,
    isRecord: isProductRecord,
    notFound: noProductWithSku,
    stale: () => new ProductError('CONFLICT', { namespace: 'service', key: 'serviceErrors.changed' }),
    latencyMs: 0,
  });
}
