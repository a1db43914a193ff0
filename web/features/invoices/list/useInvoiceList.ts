import { useSharedList, type StoreListRead } from '../../../core/data/useSharedList';
import type { SectionData } from '../../../core/section/SectionData';
import { createInvoicesService } from '../api/createInvoicesService';
import type { Invoice } from '../model/Invoice';

/** The session's name for the store's invoice list. */
export const INVOICE_LIST = 'invoices';

export const readInvoices: StoreListRead<Invoice> = (store, session) => createInvoicesService(store, session).list();

/** Every invoice of the current store, read once for the session and shared by every section and dialog. */
export function useInvoiceList(errorText: (failure: unknown) => string): SectionData<Invoice[]> {
  return useSharedList(INVOICE_LIST, readInvoices, errorText);
}
