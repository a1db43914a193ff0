import { useCallback, useEffect, useState } from 'react';
import { listRecentReturns } from './classicReturnsApi';
import type { ClassicReturnReceiptRecord } from './classicReturnTypes';

/** The last saved returns; a failed load keeps what was shown. */
export function useRecentReturns() {
  const [records, setRecords] = useState<ClassicReturnReceiptRecord[]>([]);
  const [loading, setLoading] = useState(true);
  const reload = useCallback(async () => {
    setLoading(true);
    try {
      setRecords(await listRecentReturns());
    } catch {
      // The list is a convenience; the page works without it.
    } finally {
      setLoading(false);
    }
  }, []);
  useEffect(() => {
    void reload();
  }, [reload]);
  return { records, loading, reload };
}
