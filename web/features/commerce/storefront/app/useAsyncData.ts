import { type DependencyList, useEffect, useState } from 'react';

export interface AsyncData<T> {
  data: T | undefined;
  loading: boolean;
  error: Error | undefined;
}

/**
 * Every storefront view's loader: the previous data stays visible while a new load runs, and an answer that
 * comes after the dependencies changed, or after the view went away, is dropped.
 */
export function useAsyncData<T>(load: () => Promise<T>, dependencies: DependencyList): AsyncData<T> {
  const [state, setState] = useState<AsyncData<T>>({ data: undefined, loading: true, error: undefined });

  useEffect(() => {
    let current = true;
    setState((previous) => ({ ...previous, loading: true, error: undefined }));
    load().then(
      (data) => {
        if (current) setState({ data, loading: false, error: undefined });
      },
      (failure: unknown) => {
        if (current) setState({ data: undefined, loading: false, error: failure instanceof Error ? failure : new Error(String(failure)) });
      },
    );
    return () => {
      current = false;
    };
    // The caller names what the load depends on.
  }, dependencies);

  return state;
}
