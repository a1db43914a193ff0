import { useMemo } from 'react';
import type { SectionData } from '../../../core/section/SectionData';
import { useSectionData } from '../../../core/section/useSectionData';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { createCustomersService } from '../api/createCustomersService';
import type { Customer } from '../model/Customer';
import { CUSTOMER_LIST, useCustomersRead } from './useCustomersRead';

const NO_CUSTOMERS: Customer[] = [];

/** The workspace's customers, read once for the session and shared by every section and dialog. */
export function useCustomerList(errorText: (failure: unknown) => string): SectionData<Customer[]> {
  const session = useApiSession();
  const service = useMemo(() => createCustomersService(session), [session]);
  const load = useCustomersRead(service);
  return useSectionData({ load, empty: NO_CUSTOMERS, errorText, share: CUSTOMER_LIST });
}
