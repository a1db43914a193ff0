import { useCallback, useEffect, useRef, useState } from 'react';
import { classicGet } from '../../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type { ClassicInventorySummary } from '../api/ClassicInventorySummary';
import { latestOnly } from './latestOnly';

/** The service's stock figures for the category filter; any failure leaves none, and the cards use the page. */
export function useInventorySummary(category: string) {
  const [summary, setSummary] = useState<ClassicInventorySummary | null>(null);
  const requests = useRef(latestOnly());

  const fetchInventorySummary = useCallback(async () => {
    const ticket = requests.current.next();
    let answer: ClassicInventorySummary | null = null;
    try {
      answer = await classicGet<ClassicInventorySummary>(
        API_ENDPOINTS.statistics.inventorySummary,
        category === 'all' ? undefined : { category },
      );
    } catch {
      answer = null;
    }
    if (requests.current.isLatest(ticket)) setSummary(answer);
  }, [category]);

  useEffect(() => {
    void fetchInventorySummary();
  }, [fetchInventorySummary]);

  return { summary, fetchInventorySummary };
}
