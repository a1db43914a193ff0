import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { translate } from '../../../core/i18n/translate';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import { listStoreProducts, type Product } from '../../inventory/index';
import { createInvoicesService, type Invoice } from '../../invoices/index';
import { productKey } from '../../../core/stock/productKey';
import { createReturnsService } from '../api/createReturnsService';
import { ReturnError } from '../api/ReturnError';
import type { TransitionOptions } from '../api/ReturnsService';
import type { NewReturnInput } from '../model/NewReturnInput';
import type { ReturnRecord, ReturnStatus } from '../model/ReturnRecord';
import { useThenRefresh } from '../../../core/session/useThenRefresh';

export interface ReturnsData {
  status: 'loading' | 'ready' | 'error';
  error: string | null;
  returns: ReturnRecord[];
  invoices: Invoice[];
  catalog: Product[];
  catalogFailed: boolean;
  refresh: () => Promise<void>;
  create: (input: NewReturnInput) => Promise<ReturnRecord>;
  transition: (id: string, target: ReturnStatus, options?: TransitionOptions) => Promise<ReturnRecord>;
  remove: (id: string) => Promise<void>;
}

interface Lists {
  returns: ReturnRecord[];
  invoices: Invoice[];
  catalog: Product[];
  catalogFailed: boolean;
}

const EMPTY: Lists = { returns: [], invoices: [], catalog: [], catalogFailed: false };

/** Replacement names the wire does not carry, from the catalogue. */
function withReplacementNames(returns: ReturnRecord[], catalog: readonly Product[]): ReturnRecord[] {
  const names = new Map(catalog.map((product) => [productKey(product), product.name]));
  return returns.map((record) =>
    record.replacementProductId && !record.replacementProductName ? { ...record, replacementProductName: names.get(record.replacementProductId) ?? null } : record,
  );
}

/** The store's returns with the invoices and products they refer to; every write reloads all three. */
export function useReturnsData(): ReturnsData {
  const session = useApiSession();
  const { currentStore } = useStore();
  const service = useMemo(() => createReturnsService(currentStore, session), [currentStore, session]);
  const invoicesService = useMemo(() => createInvoicesService(currentStore, session), [currentStore, session]);
  const [lists, setLists] = useState<Lists>(EMPTY);
  const [status, setStatus] = useState<ReturnsData['status']>('loading');
  const [error, setError] = useState<string | null>(null);

  const latestCatalog = useRef(0);

  // The rows need only the returns and invoices; the products page in long after at a large store, so they
  // fill in replacement names and the exchange's choices when they come.
  const refresh = useCallback(async () => {
    const read = ++latestCatalog.current;
    const catalogRead = listStoreProducts(currentStore, session).catch(() => null);
    void catalogRead.then((catalog) => {
      if (read !== latestCatalog.current) return;
      setLists((current) => ({
        ...current,
        returns: withReplacementNames(current.returns, catalog ?? []),
        catalog: catalog ?? [],
        catalogFailed: catalog === null,
      }));
    });
    try {
      const [returns, invoices] = await Promise.all([service.list(), invoicesService.list()]);
      setLists((current) => ({ ...current, returns: withReplacementNames(returns, current.catalog), invoices }));
      setError(null);
      setStatus('ready');
    } catch (failure) {
      setError(failure instanceof ReturnError ? failure.message : translate('returns', 'loadError'));
      setStatus('error');
    }
  }, [service, invoicesService, currentStore, session]);

  useEffect(() => {
    setLists(EMPTY);
    setStatus('loading');
    void refresh();
  }, [refresh]);

  const thenRefresh = useThenRefresh(refresh);

  return useMemo(
    () => ({
      ...lists,
      status,
      error,
      refresh,
      create: (input) => thenRefresh(service.create(input)),
      transition: (id, target, options) => thenRefresh(service.transition(id, target, options)),
      remove: (id) => thenRefresh(service.remove(id)),
    }),
    [lists, status, error, refresh, thenRefresh, service],
  );
}
