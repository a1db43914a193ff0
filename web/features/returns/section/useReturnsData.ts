import { useCallback, useMemo } from 'react';
import { translate } from '../../../core/i18n/translate';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import { useSectionData } from '../../../core/section/useSectionData';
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

interface Lists {
  returns: ReturnRecord[];
  invoices: Invoice[];
}

export interface ReturnsData extends Lists {
  status: SectionDataStatus;
  error: string | null;
  catalog: Product[];
  catalogFailed: boolean;
  refresh: () => Promise<void>;
  create: (input: NewReturnInput) => Promise<ReturnRecord>;
  transition: (id: string, target: ReturnStatus, options?: TransitionOptions) => Promise<ReturnRecord>;
  remove: (id: string) => Promise<void>;
}

const NO_LISTS: Lists = { returns: [], invoices: [] };
const NO_PRODUCTS: Product[] = [];

const listsErrorText = (failure: unknown) => (failure instanceof ReturnError ? failure.message : translate('returns', 'loadError'));
const catalogErrorText = () => translate('returns', 'page.catalogFailed');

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

  const loadLists = useCallback(async (): Promise<Lists> => {
    const [returns, invoices] = await Promise.all([service.list(), invoicesService.list()]);
    return { returns, invoices };
  }, [service, invoicesService]);
  const lists = useSectionData({ load: loadLists, empty: NO_LISTS, errorText: listsErrorText });
  // The rows need only the returns and invoices; the products page in long after at a large store, so they
  // fill in replacement names and the exchange's choices when they come, and a write waits for the rows alone.
  const loadCatalog = useCallback(() => listStoreProducts(currentStore, session), [currentStore, session]);
  const catalog = useSectionData({ load: loadCatalog, empty: NO_PRODUCTS, errorText: catalogErrorText });

  const { refresh: refreshLists } = lists;
  const { refresh: refreshCatalog } = catalog;
  const refresh = useCallback(() => {
    void refreshCatalog();
    return refreshLists();
  }, [refreshLists, refreshCatalog]);
  const thenRefresh = useThenRefresh(refresh);

  const catalogFailed = catalog.status === 'error';
  // The names stay those of the last catalogue that came; a failed one offers the exchange no products.
  const returns = useMemo(() => withReplacementNames(lists.data.returns, catalog.data), [lists.data.returns, catalog.data]);

  return useMemo(
    () => ({
      returns,
      invoices: lists.data.invoices,
      catalog: catalogFailed ? NO_PRODUCTS : catalog.data,
      catalogFailed,
      status: lists.status,
      error: lists.error,
      refresh,
      create: (input) => thenRefresh(service.create(input)),
      transition: (id, target, options) => thenRefresh(service.transition(id, target, options)),
      remove: (id) => thenRefresh(service.remove(id)),
    }),
    [returns, lists.data.invoices, catalogFailed, catalog.data, lists.status, lists.error, refresh, thenRefresh, service],
  );
}
