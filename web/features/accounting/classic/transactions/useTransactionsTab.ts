import { useCallback, useEffect, useMemo, useState } from 'react';
import { errorText } from '../../../../core/classic/errorText';
import { deleteTransaction, listAccounts, listCategories } from '../api/classicAccountingApi';
import type { AccountingAccount, AccountingCategory, AccountingTransaction } from '../model/ClassicAccountingRecords';
import { newestTransactionsFirst } from '../model/transactionBodies';
import { filterTransactions, NO_TRANSACTION_FILTERS, type TransactionFilters } from '../model/transactionFilters';
import { keptPage, pageCountOf, pageOf } from '../model/transactionPages';
import type { BookedTransactions } from './useBookedTransactions';

interface Lists {
  accounts: AccountingAccount[];
  categories: AccountingCategory[];
}

const EMPTY: Lists = { accounts: [], categories: [] };
const LOAD_FAILED = 'Failed to load transactions';

/** The form stands in for the list while open: closed, a new transaction, or one being edited. */
export type TransactionFormState = { open: false } | { open: true; edit?: AccountingTransaction };

/** The list, its filters and page, kept across the reloads after a save or delete; the transactions are the page's. */
export function useTransactionsTab(booked: BookedTransactions) {
  const [lists, setLists] = useState<Lists>(EMPTY);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  const [reloads, setReloads] = useState(0);
  const [filters, setFilters] = useState<TransactionFilters>(NO_TRANSACTION_FILTERS);
  const [page, setPage] = useState(1);
  const [form, setForm] = useState<TransactionFormState>({ open: false });
  const [deleting, setDeleting] = useState<AccountingTransaction | null>(null);
  const [deleteBusy, setDeleteBusy] = useState(false);

  const { need } = booked;
  useEffect(need, [need]);

  useEffect(() => {
    let current = true;
    setLoading(true);
    setError(null);
    Promise.all([listAccounts(), listCategories()])
      .then(([accounts, categories]) => current && setLists({ accounts, categories }))
      .catch((failure: unknown) => current && setError(errorText(failure, LOAD_FAILED)))
      .finally(() => current && setLoading(false));
    return () => {
      current = false;
    };
  }, [reloads]);

  const transactions = useMemo(() => newestTransactionsFirst(booked.transactions), [booked.transactions]);
  const kept = useMemo(() => filterTransactions(transactions, filters), [transactions, filters]);
  const shownPage = keptPage(page, kept.length);
  // A list that became shorter leaves the page on its last page, not on an empty one beyond it.
  useEffect(() => setPage((current) => keptPage(current, kept.length)), [kept.length]);

  const reload = () => {
    setReloads((count) => count + 1);
    booked.reload();
  };
  const openNew = useCallback(() => setForm({ open: true }), []);

  const confirmDelete = async () => {
    if (!deleting) return;
    setDeleteBusy(true);
    try {
      await deleteTransaction(deleting.transaction_id);
      reload();
    } catch (failure) {
      setError(errorText(failure, 'Failed to delete transaction'));
    } finally {
      setDeleteBusy(false);
      setDeleting(null);
    }
  };

  return {
    ...lists,
    transactions,
    loading: loading || booked.loading,
    error: error ?? (booked.failure ? errorText(booked.failure.reason, LOAD_FAILED) : null),
    filters,
    setFilter: (change: Partial<TransactionFilters>) => {
      setFilters((state) => ({ ...state, ...change }));
      setPage(1);
    },
    clearFilters: () => {
      setFilters(NO_TRANSACTION_FILTERS);
      setPage(1);
    },
    kept,
    page: shownPage,
    pageCount: pageCountOf(kept.length),
    pageRows: pageOf(kept, shownPage),
    setPage,
    form,
    openNew,
    openEdit: (edit: AccountingTransaction) => setForm({ open: true, edit }),
    closeForm: () => setForm({ open: false }),
    reload,
    deleting,
    deleteBusy,
    askDelete: setDeleting,
    cancelDelete: () => setDeleting(null),
    confirmDelete,
  };
}

export type TransactionsTabModel = ReturnType<typeof useTransactionsTab>;
