import { useCallback } from 'react';
import { useSharedList, type StoreListRead } from '../../../core/data/useSharedList';
import { useSessionClient } from '../../../core/data/useSessionClient';
import type { SectionData } from '../../../core/section/SectionData';
import { createInvoicesService } from '../api/createInvoicesService';
import { InvoicesApi } from '../api/InvoicesApi';
import type { Invoice } from '../model/Invoice';
import { invoiceActivityOf } from '../model/InvoiceActivityRecord';
import { invoiceFromWire } from '../model/invoiceFromWire';
import { isWorkspaceStore, workspaceActivityKey } from './workspaceInvoiceActivity';

/** The session's name for the store's invoice list. */
export const INVOICE_LIST = 'invoices';

/**
 * The read of the store's invoice list. Where the store is the whole workspace, its answer is every invoice,
 * so the workspace's invoice activity is kept from the same answer rather than read again.
 */
export function useInvoiceListRead(): StoreListRead<Invoice> {
  const client = useSessionClient();
  return useCallback<StoreListRead<Invoice>>(
    async (store, session) => {
      if (!session || !isWorkspaceStore(store)) return createInvoicesService(store, session).list();
      const records = await new InvoicesApi(session).listRecords();
      client.setQueryData(workspaceActivityKey(store, session), records.map(invoiceActivityOf));
      return records.map(invoiceFromWire);
    },
    [client],
  );
}

/** Every invoice of the current store, read once for the session and shared by every section and dialog. */
export function useInvoiceList(errorText: (failure: unknown) => string): SectionData<Invoice[]> {
  return useSharedList(INVOICE_LIST, useInvoiceListRead(), errorText);
}
