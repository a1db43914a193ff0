import { useCallback, useEffect, useRef, useState } from 'react';
import { translate } from '../../../core/i18n/translate';
import type { ProductsService } from '../api/ProductsService';
import type { Product } from '../model/Product';
import type { StoreSerial } from '../model/StoreSerial';

export interface ProductSerials {
  serials: StoreSerial[];
  loading: boolean;
  busy: boolean;
  error: string | null;
  /** Units at this location that have no serial yet. */
  missing: number;
  generate: (count: number) => Promise<void>;
  remove: (serialId: string) => Promise<void>;
}

function messageOf(failure: unknown, fallbackKey: string): string {
  const message = failure instanceof Error ? failure.message.trim() : '';
  return message || translate('inventory', fallbackKey);
}

/** The unit serials of one product, reloaded when the SKU or service changes and kept locally after changes. */
export function useProductSerials(service: ProductsService, product: Product | null): ProductSerials {
  const [serials, setSerials] = useState<StoreSerial[]>([]);
  // Loading from the first frame, so the count and the generate button never show before the list.
  const [loading, setLoading] = useState(product !== null);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const productRef = useRef(product);
  productRef.current = product;
  const sku = product?.sku;

  useEffect(() => {
    const current = productRef.current;
    setError(null);
    if (!current) {
      setSerials([]);
      setLoading(false);
      return;
    }
    let stale = false;
    setLoading(true);
    service.listSerials(current).then(
      (list) => {
        if (stale) return;
        setSerials(list);
        setLoading(false);
      },
      (failure: unknown) => {
        if (stale) return;
        setSerials([]);
        setError(messageOf(failure, 'serialErrors.load'));
        setLoading(false);
      },
    );
    return () => {
      stale = true;
    };
  }, [service, sku]);

  const generate = useCallback(
    async (count: number) => {
      const current = productRef.current;
      if (!current || count < 1) return;
      setBusy(true);
      setError(null);
      try {
        const created = await service.generateSerials(current, count);
        if (productRef.current?.sku === current.sku) setSerials((list) => [...list, ...created]);
      } catch (failure) {
        setError(messageOf(failure, 'serialErrors.generate'));
      } finally {
        setBusy(false);
      }
    },
    [service],
  );

  const remove = useCallback(
    async (serialId: string) => {
      const current = productRef.current;
      if (!current) return;
      setBusy(true);
      setError(null);
      try {
        await service.retireSerial(current, serialId);
        setSerials((list) => list.filter((serial) => serial.id !== serialId));
      } catch (failure) {
        setError(messageOf(failure, 'serialErrors.retire'));
      } finally {
        setBusy(false);
      }
    },
    [service],
  );

  const missing = product ? Math.max(0, product.quantity - serials.length) : 0;
  return { serials, loading, busy, error, missing, generate, remove };
}
