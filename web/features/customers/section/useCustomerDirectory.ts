import { useCallback, useEffect, useRef, useState } from 'react';
import { translate } from '../../../core/i18n/translate';
import { CustomerError } from '../api/CustomerError';
import type { CustomersService } from '../api/CustomersService';
import type { Customer } from '../model/Customer';

export interface CustomerDirectory {
  customers: Customer[];
  loading: boolean;
  error: string | null;
  reload: () => Promise<void>;
}

/** The directory of the service; a load that a newer one overtook, or whose screen is gone, changes nothing. */
export function useCustomerDirectory(service: CustomersService): CustomerDirectory {
  const [customers, setCustomers] = useState<Customer[]>([]);
  const [loading, setLoading] = useState(true);
  // The failure itself, so its text is read in the language shown at each render.
  const [failure, setFailure] = useState<unknown>(null);
  const latest = useRef(0);

  const reload = useCallback(async () => {
    const load = ++latest.current;
    setLoading(true);
    try {
      const list = await service.list();
      if (load !== latest.current) return;
      setCustomers(list);
      setFailure(null);
    } catch (refusal) {
      if (load !== latest.current) return;
      setCustomers([]);
      setFailure(refusal);
    }
    setLoading(false);
  }, [service]);

  useEffect(() => {
    void reload();
    return () => {
      latest.current += 1;
    };
  }, [reload]);

  const error = failure === null ? null : failure instanceof CustomerError ? failure.message : translate('customers', 'page.loadError');
  return { customers, loading, error, reload };
}
