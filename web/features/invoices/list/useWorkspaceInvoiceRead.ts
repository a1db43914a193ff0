import { useContext, useMemo } from 'react';
import { readAgainstHeld } from '../../../core/data/readAgainstHeld';
import { sessionScope, sharedListKey } from '../../../core/data/sessionKeys';
import { useSessionClient } from '../../../core/data/useSessionClient';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { sessionRequest } from '../../../core/session/sessionRequest';
import { StoreContext } from '../../../core/session/storeContextValue';
import { INVOICE_PATHS } from '../api/invoicePaths';
import { activityOfAnswer, type InvoiceActivityRecord } from '../model/InvoiceActivityRecord';
import type { InvoiceRecord } from '../model/InvoiceRecord';
import { INVOICE_LIST, useInvoiceListRead } from './useInvoiceList';
import { isWorkspaceStore, workspaceActivityKey } from './workspaceInvoiceActivity';

/** Every invoice of the workspace, as its activity; a failure is the REST client's, for the reader to word. */
export type WorkspaceInvoiceRead = () => Promise<InvoiceActivityRecord[]>;

/**
 * The workspace's invoices as their activity, read once for the session whichever domain asks first and checked
 * again as a conditional read. Where the store is the whole workspace and the session already holds its invoice
 * list, they come with that list, checked again with it; otherwise they are a read of their own, of the activity
 * alone (under a third of the whole invoices' bytes), so a section that shows only counts or sales does not wait for every
 * line of every invoice. None without a session: the local services count their own.
 */
export function useWorkspaceInvoiceRead(): WorkspaceInvoiceRead | null {
  const client = useSessionClient();
  const session = useApiSession();
  const store = useContext(StoreContext)?.currentStore;
  const readList = useInvoiceListRead();
  return useMemo(() => {
    if (!session || !store) return null;
    const key = workspaceActivityKey(store, session);
    const readAlone = () =>
      readAgainstHeld(client, key, session, async (through) => activityOfAnswer(await sessionRequest<InvoiceRecord[]>(INVOICE_PATHS.activity, through ?? session)));
    const listKey = sharedListKey(sessionScope(session.tenantId, store.id), INVOICE_LIST);
    // The list's read keeps the activity of its answer: the list is checked again (a conditional read, or the
    // read already under way) and the activity it brought is the one answered.
    const readWithList = async () => {
      await client.fetchQuery({ queryKey: listKey, queryFn: () => readAgainstHeld(client, listKey, session, (through) => readList(store, through)), staleTime: 0 });
      return client.getQueryData<InvoiceActivityRecord[]>(key) ?? readAlone();
    };
    // A list the session holds, or is reading, is the one read for both.
    const withList = () => isWorkspaceStore(store) && client.getQueryState(listKey) !== undefined;
    // Checked at every read (a reader reads as its section is entered), as one read while one is under way.
    return () => client.fetchQuery({ queryKey: key, queryFn: () => (withList() ? readWithList() : readAlone()), staleTime: 0 });
  }, [client, session, store, readList]);
}
