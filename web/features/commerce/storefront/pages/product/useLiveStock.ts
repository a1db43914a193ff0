import { useEffect, useState } from 'react';
import type { StockEntry, StorefrontService } from '../../api/StorefrontService';

export type LiveStock = ReadonlyMap<string, StockEntry>;

/** Current stock of the given products, by product id; a failed read leaves what the product read said. */
export function useLiveStock(service: StorefrontService, productIds: readonly string[]): LiveStock {
  const [stock, setStock] = useState<LiveStock>(new Map());
  const idsKey = JSON.stringify(productIds);

  useEffect(() => {
    const ids = JSON.parse(idsKey) as string[];
    if (ids.length === 0) return undefined;
    let current = true;
    service.stock(ids).then(
      (entries) => {
        if (current) setStock(new Map(entries.map((entry) => [entry.productId, entry])));
      },
      () => undefined,
    );
    return () => {
      current = false;
    };
  }, [service, idsKey]);

  return stock;
}

/** A record with its availability and count replaced by the live answer for its id, when there is one. */
export function withLiveStock<T extends { id: string; availability: StockEntry['availability']; stockCount: number | null }>(item: T, stock: LiveStock): T {
  const entry = stock.get(item.id);
  return entry ? { ...item, availability: entry.availability, stockCount: entry.stockCount } : item;
}
