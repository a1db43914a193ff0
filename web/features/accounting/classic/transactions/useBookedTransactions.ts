import { useCallback, useEffect, useRef, useState } from 'react';
import { listTransactions } from '../api/classicAccountingApi';
import type { AccountingTransaction } from '../model/ClassicAccountingRecords';

/** Every transaction of the workspace, as the page's tabs share it. */
export interface BookedTransactions {
  transactions: AccountingTransaction[];
  loading: boolean;
  /** Why the last read failed, for each tab to word; null once a read answered. */
  failure: { reason: unknown } | null;
  /** Called by each tab that shows them as it opens: the first asks for the read, and any after a failed one. */
  need: () => void;
  /** Reads the transactions again, for a write that may have changed them. */
  reload: () => void;
}

const NONE: AccountingTransaction[] = [];

/**
 * One read of every transaction for the page, made when a tab that shows them first opens, whichever tab it is;
 * only a write reads them again.
 */
export function useBookedTransactions(): BookedTransactions {
  const [transactions, setTransactions] = useState<AccountingTransaction[]>(NONE);
  const [loading, setLoading] = useState(true);
  const [failure, setFailure] = useState<{ reason: unknown } | null>(null);
  // None until a tab needs them.
  const [reads, setReads] = useState(0);
  const failed = useRef(false);

  useEffect(() => {
    if (reads === 0) return;
    let current = true;
    setLoading(true);
    listTransactions()
      .then((booked) => {
        if (!current) return;
        failed.current = false;
        setTransactions(booked);
        setFailure(null);
      })
      .catch((reason: unknown) => {
        if (!current) return;
        failed.current = true;
        setFailure({ reason });
      })
      .finally(() => current && setLoading(false));
    return () => {
      current = false;
    };
  }, [reads]);

  const need = useCallback(() => setReads((count) => (count === 0 || failed.current ? count + 1 : count)), []);
  const reload = useCallback(() => setReads((count) => count + 1), []);
  return { transactions, loading, failure, need, reload };
}
