import { useEffect, useState } from 'react';
import { loadStatistics, type StatisticsData } from './loadStatistics';

const EMPTY: StatisticsData = { products: [], invoices: [], trend: null };

/** Loaded once when the page is shown; a failure keeps what was there and gives its message. */
export function useStatisticsPage() {
  const [data, setData] = useState<StatisticsData>(EMPTY);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  useEffect(() => {
    let current = true;
    loadStatistics()
      .then((answer) => current && setData(answer))
      .catch((failure: unknown) => current && setError(failure instanceof Error && failure.message ? failure.message : 'Failed to load statistics'))
      .finally(() => current && setLoading(false));
    return () => {
      current = false;
    };
  }, []);
  return { data, loading, error };
}
