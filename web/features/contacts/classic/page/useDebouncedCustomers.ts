import { useCallback, useEffect, useState } from 'react';
import { listClassicCustomers } from '../api/classicCustomersApi';
import type { ClassicCustomer } from '../api/ClassicCustomer';
import { failureMessage } from './failureMessage';

export const SEARCH_DELAY_MS = 300;


/** The list 300 ms after the last change of the search (and after opening); leaving the page cancels the wait. */
export function useDebouncedCustomers(search: string) {
  const [customers, setCustomers] = useState<ClassicCustomer[]>([]);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);

  const load = useCallback(async () => {
    setLoading(true);
    setError(null);
    try {
      setCustomers(await listClassicCustomers(search));
    } catch (failure) {
      setError(failureMessage(failure, 'Failed to load customers'));
    } finally {
      setLoading(false);
    }
  }, [search]);

  useEffect(() => {
    const timer = setTimeout(() => void load(), SEARCH_DELAY_MS);
    return () => clearTimeout(timer);
  }, [load]);

  return { customers, loading, error, setError, reload: load };
}
