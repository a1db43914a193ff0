import { useCallback, useMemo } from 'react';
import { withoutRecord } from '../../../core/data/recordsById';
import { usePutInPlace } from '../../../core/data/usePutInPlace';
import { translate } from '../../../core/i18n/translate';
import { useSectionData } from '../../../core/section/useSectionData';
import { CustomerError } from '../api/CustomerError';
import type { CustomersService } from '../api/CustomersService';
import { useCustomerInvoiceCounts } from '../list/useCustomerInvoiceCounts';
import { CUSTOMER_LIST, useCustomersRead } from '../list/useCustomersRead';
import type { Customer } from '../model/Customer';

export interface CustomerDirectory {
  customers: Customer[];
  /** The customers' invoice counts are not known yet (or could not be read): they show as dashes. */
  counting: boolean;
  /** Every read shows as loading until it answers, a retry too. */
  loading: boolean;
  error: string | null;
  reload: () => Promise<void>;
  /** Waits for a save and puts the customer it answered in place, for every reader of the directory. */
  putInPlace: (write: Promise<Customer>) => Promise<Customer>;
  /** Waits for a deletion and takes the customer out. */
  takeOut: (id: string, write: Promise<void>) => Promise<void>;
}

const NO_CUSTOMERS: Customer[] = [];
const errorText = (failure: unknown) => (failure instanceof CustomerError ? failure.message : translate('customers', 'page.loadError'));

/**
 * The directory of the service, the session's customers list, its rows shown before their invoice counts come;
 * a failed read shows no customers.
 */
export function useCustomerDirectory(service: CustomersService): CustomerDirectory {
  const load = useCustomersRead(service);
  const { status, error, data, reading, refresh, update } = useSectionData({ load, empty: NO_CUSTOMERS, errorText, share: CUSTOMER_LIST });
  const putInPlace = usePutInPlace(update);
  const takeOut = useCallback(
    async (id: string, write: Promise<void>) => {
      await write;
      update((rows) => withoutRecord(rows, id));
    },
    [update],
  );
  const counts = useCustomerInvoiceCounts();
  const customers = useMemo(() => {
    if (status === 'error') return NO_CUSTOMERS;
    if (counts.state !== 'counted') return data;
    return data.map((customer) => ({ ...customer, totalInvoices: counts.byCustomer.get(customer.id) ?? 0 }));
  }, [status, data, counts]);
  return { customers, counting: counts.state === 'counting', loading: reading, error, reload: refresh, putInPlace, takeOut };
}
