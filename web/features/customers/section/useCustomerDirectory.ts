import { useCallback } from 'react';
import { translate } from '../../../core/i18n/translate';
import { useSectionData } from '../../../core/section/useSectionData';
import { CustomerError } from '../api/CustomerError';
import type { CustomersService } from '../api/CustomersService';
import type { Customer } from '../model/Customer';

export interface CustomerDirectory {
  customers: Customer[];
  /** Every read shows as loading until it answers, a retry too. */
  loading: boolean;
  error: string | null;
  reload: () => Promise<void>;
  afterWrite: <Result>(write: Promise<Result>) => Promise<Result>;
}

const NO_CUSTOMERS: Customer[] = [];
const errorText = (failure: unknown) => (failure instanceof CustomerError ? failure.message : translate('customers', 'page.loadError'));

/** The directory of the service; a failed read shows no customers. */
export function useCustomerDirectory(service: CustomersService): CustomerDirectory {
  const load = useCallback(() => service.list(), [service]);
  const { status, error, data, reading, refresh, afterWrite } = useSectionData({ load, empty: NO_CUSTOMERS, errorText });
  return { customers: status === 'error' ? NO_CUSTOMERS : data, loading: reading, error, reload: refresh, afterWrite };
}
