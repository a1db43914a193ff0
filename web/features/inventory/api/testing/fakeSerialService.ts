import { vi } from 'vitest';
import type { Product } from '../../model/Product';
import type { StoreSerial } from '../../model/StoreSerial';
import type { ProductsService } from '../ProductsService';

/** Serials numbered per SKU; each method a spy so a test can make it fail or hang. */
export function fakeSerialService(initial: Record<string, string[]> = {}) {
  const store = new Map(Object.entries(initial).map(([sku, list]) => [sku, list.map((storeSerial, i): StoreSerial => ({ id: `${sku}#${i}`, storeSerial }))]));
  let next = 100;
  const service = {
    listSerials: vi.fn(async (product: Product) => [...(store.get(product.sku) ?? [])]),
    generateSerials: vi.fn(async (product: Product, count: number) => {
      const created = Array.from({ length: count }, (): StoreSerial => {
        next += 1;
        return { id: `${product.sku}#${next}`, storeSerial: `${product.sku}-${next}` };
      });
      store.set(product.sku, [...(store.get(product.sku) ?? []), ...created]);
      return created;
    }),
    retireSerial: vi.fn(async (product: Product, serialId: string) => {
      store.set(product.sku, (store.get(product.sku) ?? []).filter((serial) => serial.id !== serialId));
    }),
  };
  return { service, repository: service as unknown as ProductsService };
}
