import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { translate } from '../../../core/i18n/translate';
import type { ProductsService } from '../api/ProductsService';
import type { Product } from '../model/Product';

export type OnMissingProduct = (sku: string, reason?: string) => void;

/** Resolves the products of open dialogs: from the page when there, else fetched once by SKU. */
export function useProductsBySku(
  service: ProductsService,
  items: readonly Product[],
  skus: readonly (string | null | undefined)[],
  enabled: boolean,
  onMissing: OnMissingProduct,
): (sku: string | null | undefined) => Product | null {
  const [cache, setCache] = useState<{ service: ProductsService; bySku: ReadonlyMap<string, Product> }>(() => ({
    service,
    bySku: new Map(),
  }));
  const bySku = cache.service === service ? cache.bySku : new Map<string, Product>();
  const onMissingRef = useRef(onMissing);
  onMissingRef.current = onMissing;

  const onPage = useMemo(() => new Set(items.map((item) => item.sku)), [items]);
  const missingKey = [...new Set(skus.filter((sku): sku is string => Boolean(sku) && !onPage.has(sku as string)))]
    .sort()
    .join('\n');

  useEffect(() => {
    if (!enabled || missingKey === '') return;
    let current = true;
    for (const sku of missingKey.split('\n')) {
      service.getBySku(sku).then(
        (product) => {
          if (!current) return;
          if (product) {
            setCache((previous) => {
              const next = new Map(previous.service === service ? previous.bySku : []);
              next.set(sku, product);
              return { service, bySku: next };
            });
          } else onMissingRef.current(sku);
        },
        (failure: unknown) => {
          if (!current) return;
          const message = failure instanceof Error && failure.message ? failure.message : undefined;
          onMissingRef.current(sku, message ?? translate('inventory', 'toasts.productLoadFailed'));
        },
      );
    }
    return () => {
      current = false;
    };
  }, [service, missingKey, items, enabled]);

  return useCallback(
    (sku: string | null | undefined) => {
      if (!sku) return null;
      return items.find((item) => item.sku === sku) ?? bySku.get(sku) ?? null;
    },
    [items, bySku],
  );
}
