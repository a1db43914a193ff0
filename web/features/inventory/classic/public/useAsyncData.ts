import { useCallback, useEffect, useState, type DependencyList } from 'react';
import { APIClientError } from '../../../../core/api/APIClientError';

export interface AsyncData<T> {
  data: T | null;
  loading: boolean;
  error: APIClientError | null;
  refetch: () => void;
}

const asClientError = (failure: unknown) =>
  failure instanceof APIClientError ? failure : new APIClientError(failure instanceof Error ? failure.message : 'Unknown error');

/** Runs the loader on mount and whenever `deps` change; only the latest run's answer is kept. */
export function useAsyncData<T>(loader: () => Promise<T>, deps: DependencyList): AsyncData<T> {
  const [state, setState] = useState<Omit<AsyncData<T>, 'refetch'>>({ data: null, loading: true, error: null });
  const [run, setRun] = useState(0);
  // The caller names what the loader depends on, as with useEffect.
  const load = useCallback(loader, deps);

  useEffect(() => {
    let current = true;
    setState((previous) => ({ ...previous, loading: true, error: null }));
    load().then(
      (data) => current && setState({ data, loading: false, error: null }),
      (failure: unknown) => current && setState({ data: null, loading: false, error: asClientError(failure) }),
    );
    return () => {
      current = false;
    };
  }, [load, run]);

  return { ...state, refetch: () => setRun((count) => count + 1) };
}
