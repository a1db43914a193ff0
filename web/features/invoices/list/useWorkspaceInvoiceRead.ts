import { useContext, useMemo } from 'react';
import { readAgainstHeld } from '../../../core/data/readAgainstHeld';
import { sessionScope, sharedListKey } from '../../../core/data/sessionKeys';
import { useSessionClient } from '../../../core/data/useSessionClient';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { sessionRequest } from '../../../core/session/sessionRequest';
import { StoreContext } from '../../../core/session/storeContextValue';
import { INVOICE_PATHS } from '../api/invoicePaths';
import { invoiceActivityOf, type InvoiceActivityRecord } from '../model/InvoiceActivityRecord';
import type { InvoiceRecord } from '../model/InvoiceRecord';
import { INVOICE_LIST, useInvoiceListRead } from './useInvoiceList';
import { isWorkspaceStore, workspaceActivityKey } from './workspaceInvoiceActivity';

/** Every invoice of the workspace, as its activity; a failure is the REST client's, for the reader to word. */
export type WorkspaceInvoiceRead = () => Promise<InvoiceActivityRecord[]>;

/**
 * The workspace's invoices, read once for the session whichever domain asks first. Where the store is the
 * whole workspace they come with its invoice list, one read for both, and once stale with the list checked again;
 * at a location they are a read of their own,
 * as that store's list holds only its invoices. None without a session: the local services count their own.
 */
export function useWorkspaceInvoiceRead(): WorkspaceInvoiceRead | null {
  const client = useSessionClient();
  const session = useApiSession();
  const store = useContext(StoreContext)?.currentStore;
  const readList = useInvoiceListRead();
  return useMemo(() => {
    if (!session || !store) return null;
    const key = workspaceActivityKey(store, session);
    const readAlone = async () => (await sessionRequest<InvoiceRecord[]>(INVOICE_PATHS.invoices, session)).map(invoiceActivityOf);
    const listKey = sharedListKey(sessionScope(session.tenantId, store.id), INVOICE_LIST);
    // The list's read keeps the activity of its answer: the list is checked again (a conditional read, or the
    // read already under way) and the activity it brought is the one answered.
    const readWithList = async () => {
      await client.fetchQuery({ queryKey: listKey, queryFn: () => readAgainstHeld(client, listKey, session, (through) => readList(store, through)), staleTime: 0 });
      return client.getQueryData<InvoiceActivityRecord[]>(key) ?? readAlone();
    };
    return () => client.fetchQuery({ queryKey: key, queryFn: isWorkspaceStore(store) ? readWithList : readAlone });
  }, [client, session, store, readList]);
}
