import { useCallback, useMemo } from 'react';
import { indexBy } from '../../../core/data/indexBy';
import { withoutRecord, withRecord } from '../../../core/data/recordsById';
import { useSharedLists } from '../../../core/data/useSharedLists';
import { translate } from '../../../core/i18n/translate';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import { statusOfAll } from '../../../core/section/statusOfAll';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import { CATALOGUE_LIST, useStoreCatalogue, type Product } from '../../inventory/index';
import { INVOICE_LIST, useInvoiceList, type Invoice } from '../../invoices/index';
import { productKey } from '../../../core/stock/productKey';
import { createReturnsService } from '../api/createReturnsService';
import { ReturnError } from '../api/ReturnError';
import type { TransitionOptions } from '../api/ReturnsService';
import { useReturnList } from '../list/useReturnList';
import type { NewReturnInput } from '../model/NewReturnInput';
import type { ReturnRecord, ReturnStatus } from '../model/ReturnRecord';

export interface ReturnsData {
  returns: ReturnRecord[];
  invoices: Invoice[];
  status: SectionDataStatus;
  error: string | null;
  catalog: Product[];
  catalogFailed: boolean;
  refresh: () => Promise<void>;
  create: (input: NewReturnInput) => Promise<ReturnRecord>;
  transition: (id: string, target: ReturnStatus, options?: TransitionOptions) => Promise<ReturnRecord>;
  remove: (id: string) => Promise<void>;
}

const NO_PRODUCTS: Product[] = [];

const listsErrorText = (failure: unknown) => (failure instanceof ReturnError ? failure.message : translate('returns', 'loadError'));
const catalogErrorText = () => translate('returns', 'page.catalogFailed');

/** Replacement names the wire does not carry, from the catalogue. */
function withReplacementNames(returns: ReturnRecord[], catalog: readonly Product[]): ReturnRecord[] {
  const byKey = indexBy(catalog, productKey);
  return returns.map((record) =>
    record.replacementProductId && !record.replacementProductName ? { ...record, replacementProductName: byKey.get(record.replacementProductId)?.name ?? null } : record,
  );
}

/**
 * The store's returns with the invoices and products they refer to, from the session's lists. A write puts the
 * return it answered in place; the stock and invoices it may have moved are read again where they are next shown.
 */
export function useReturnsData(): ReturnsData {
  const session = useApiSession();
  const { currentStore } = useStore();
  const service = useMemo(() => createReturnsService(currentStore, session), [currentStore, session]);
  const returnList = useReturnList(listsErrorText);
  const invoiceList = useInvoiceList(listsErrorText);
  // The rows need only the returns and invoices; the products page in long after at a large store, so they
  // fill in replacement names and the exchange's choices when they come, and a write waits for the rows alone.
  const catalog = useStoreCatalogue(catalogErrorText);
  const lists = statusOfAll([returnList, invoiceList]);
  const shared = useSharedLists();

  const { refresh: refreshReturns, update: updateReturns } = returnList;
  const { refresh: refreshInvoices } = invoiceList;
  const { refresh: refreshCatalog } = catalog;
  const refresh = useCallback(async () => {
    void refreshCatalog();
    await Promise.all([refreshReturns(), refreshInvoices()]);
  }, [refreshReturns, refreshInvoices, refreshCatalog]);

  const putInPlace = useCallback(
    async (write: Promise<ReturnRecord>) => {
      const record = await write;
      updateReturns((rows) => withRecord(rows, record));
      shared.markStale(CATALOGUE_LIST);
      shared.markStale(INVOICE_LIST);
      return record;
    },
    [updateReturns, shared],
  );

  const catalogFailed = catalog.status === 'error';
  // The names stay those of the last catalogue that came; a failed one offers the exchange no products.
  const returns = useMemo(() => withReplacementNames(returnList.data, catalog.data), [returnList.data, catalog.data]);

  return useMemo(
    () => ({
      returns,
      invoices: invoiceList.data,
      catalog: catalogFailed ? NO_PRODUCTS : catalog.data,
      catalogFailed,
      status: lists.status,
      error: lists.error,
      refresh,
      create: (input) => putInPlace(service.create(input)),
      transition: (id, target, options) => putInPlace(service.transition(id, target, options)),
      remove: async (id) => {
        await service.remove(id);
        updateReturns((rows) => withoutRecord(rows, id));
      },
    }),
    [returns, invoiceList.data, catalogFailed, catalog.data, lists.status, lists.error, refresh, putInPlace, updateReturns, service],
  );
}
