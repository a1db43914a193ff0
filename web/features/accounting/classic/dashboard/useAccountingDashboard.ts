import { useEffect, useState } from 'react';
import { errorText } from '../../../../core/classic/errorText';
import { fetchDashboardSummary, listTransactions } from '../api/classicAccountingApi';
import type { AccountingDashboardSummary, AccountingTransaction } from '../model/ClassicAccountingRecords';
import { newestTransactionsFirst } from '../model/transactionBodies';

export const RECENT_TRANSACTIONS = 10;

interface DashboardData {
  summary: AccountingDashboardSummary;
  recent: AccountingTransaction[];
}

/** Both reads must succeed; either failing shows nothing of the answers. */
export function useAccountingDashboard() {
  const [data, setData] = useState<DashboardData | null>(null);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  useEffect(() => {
    let current = true;
    Promise.all([fetchDashboardSummary(), listTransactions(RECENT_TRANSACTIONS)])
      .then(([summary, transactions]) => current && setData({ summary, recent: newestTransactionsFirst(transactions).slice(0, RECENT_TRANSACTIONS) }))
      .catch((failure: unknown) => current && setError(errorText(failure, 'Failed to load accounting dashboard')))
      .finally(() => current && setLoading(false));
    return () => {
      current = false;
    };
  }, []);
  return { data, loading, error };
}
