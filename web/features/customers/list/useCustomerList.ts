import { useSharedList, type StoreListRead } from '../../../core/data/useSharedList';
import type { SectionData } from '../../../core/section/SectionData';
import { createCustomersService } from '../api/createCustomersService';
import type { Customer } from '../model/Customer';

/** The session's name for the workspace's customers. */
export const CUSTOMER_LIST = 'customers';

const readCustomers: StoreListRead<Customer> = (_store, session) => createCustomersService(session).list();

/** The workspace's customers, read once for the session and shared by every section and dialog. */
export function useCustomerList(errorText: (failure: unknown) => string): SectionData<Customer[]> {
  return useSharedList(CUSTOMER_LIST, readCustomers, errorText);
}
