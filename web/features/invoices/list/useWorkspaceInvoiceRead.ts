import { useSharedListRead } from '../../../core/data/useSharedListRead';
import type { Invoice } from '../model/Invoice';
import { INVOICE_LIST, readInvoices } from './useInvoiceList';

/**
 * The session's invoice list as a read, where it holds every invoice of the workspace: a store that is the
 * whole workspace reads them all. A store of one location reads only its own, so there is none.
 */
export function useWorkspaceInvoiceRead(): (() => Promise<Invoice[]>) | null {
  const shared = useSharedListRead(INVOICE_LIST, readInvoices);
  return shared && !shared.store.apiLocationId ? shared.read : null;
}
