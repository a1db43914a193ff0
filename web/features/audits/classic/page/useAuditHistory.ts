import { useEffect, useState } from 'react';
import type { AuditHistoryRow } from '../rules/classicAuditTypes';
import { classicAuditRequests } from './classicAuditRequests';

/** The history one page at a time; page i is fetched with the cursor the page before it answered. */
export function useAuditHistory() {
  const [rows, setRows] = useState<AuditHistoryRow[]>([]);
  const [loaded, setLoaded] = useState(false);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  const [pageIndex, setPageIndex] = useState(0);
  const [cursors, setCursors] = useState<Array<string | null>>([null]);
  const [nextCursor, setNextCursor] = useState<string | null>(null);
  const [reloads, setReloads] = useState(0);
  const cursor = cursors[pageIndex] ?? null;

  useEffect(() => {
    let current = true;
    setLoading(true);
    setError(null);
    classicAuditRequests
      .history(cursor)
      .then(
        (page) => {
          if (!current) return;
          setRows(page.audits ?? []);
          setNextCursor(page.last_evaluated_token ?? null);
          setLoaded(true);
        },
        () => {
          if (!current) return;
          setError('Could not load audit history. Please try again.');
          setNextCursor(null);
        },
      )
      .finally(() => current && setLoading(false));
    return () => {
      current = false;
    };
  }, [cursor, pageIndex, reloads]);

  const next = () => {
    if (!nextCursor) return;
    setCursors((stored) => (stored[pageIndex + 1] ? stored : [...stored.slice(0, pageIndex + 1), nextCursor]));
    setPageIndex(pageIndex + 1);
  };
  const prev = () => setPageIndex((index) => Math.max(0, index - 1));
  const reload = () => setReloads((count) => count + 1);

  return { rows, loaded, loading, error, pageIndex, hasNext: nextCursor !== null, next, prev, reload };
}
