import { useEffect, useState } from 'react';
import { errorText } from '../../../../core/classic/errorText';

export interface HeldReport<Query, Report> {
  /** What the report was asked for, so an export names its own range, not the one chosen since. */
  query: Query;
  report: Report;
}

/**
 * Asks for the report whenever the query's key changes (nothing for a null query). Only the answer for the latest
 * query is taken: an earlier one that arrives late is dropped. A failure keeps the report held before.
 */
export function useLatestReport<Query, Report>(query: Query | null, keyOf: (query: Query) => string, load: (query: Query) => Promise<Report>, failureText: string) {
  const [held, setHeld] = useState<HeldReport<Query, Report> | null>(null);
  const [loading, setLoading] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const key = query === null ? null : keyOf(query);

  // The key names the query: a new object for the same query asks nothing again.
  useEffect(() => {
    if (query === null) return undefined;
    let latest = true;
    setError(null);
    setLoading(true);
    load(query)
      .then((report) => latest && setHeld({ query, report }))
      .catch((failure: unknown) => latest && setError(errorText(failure, failureText)))
      .finally(() => latest && setLoading(false));
    return () => {
      latest = false;
    };
  }, [key]);

  return { held, loading, error, setError };
}
