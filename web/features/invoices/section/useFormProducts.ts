import { useCallback, useEffect, useState } from 'react';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import { createProductService, type Product } from '../../inventory/index';

/** The store's products for the invoice form, listed once per mount and again on each retry. */
export function useFormProducts() {
  const session = useApiSession();
  const { currentStore } = useStore();
  const [products, setProducts] = useState<Product[]>([]);
  const [failed, setFailed] = useState(false);
  const [attempt, setAttempt] = useState(0);

  useEffect(() => {
    let live = true;
    createProductService(currentStore, session)
      .list()
      .then(
        (listed) => {
          if (!live) return;
          setProducts(listed);
          setFailed(false);
        },
        () => {
          if (!live) return;
          setProducts([]);
          setFailed(true);
        },
      );
    return () => {
      live = false;
    };
  }, [currentStore, session, attempt]);

  const retry = useCallback(() => setAttempt((count) => count + 1), []);
  return { products, failed, retry };
}
