import { useCallback, useEffect, useState } from 'react';
import type { ClassicContact } from './ClassicContact';
import { failureMessage } from './failureMessage';

export const SEARCH_DELAY_MS = 300;

/** The list 300 ms after the last change of the search (and after opening); leaving the page cancels the wait. */
export function useDebouncedContacts(search: string, list: (search: string) => Promise<ClassicContact[]>, failedText: string) {
  const [contacts, setContacts] = useState<ClassicContact[]>([]);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);

  const load = useCallback(async () => {
    setLoading(true);
    setError(null);
    try {
      setContacts(await list(search));
    } catch (failure) {
      setError(failureMessage(failure, failedText));
    } finally {
      setLoading(false);
    }
  }, [search, list, failedText]);

  useEffect(() => {
    const timer = setTimeout(() => void load(), SEARCH_DELAY_MS);
    return () => clearTimeout(timer);
  }, [load]);

  return { contacts, loading, error, setError, reload: load };
}
