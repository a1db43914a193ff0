import type { AccountingTransaction } from './ClassicAccountingRecords';

export interface TransactionFilters {
  /** YYYY-MM-DD or empty; both bounds are inclusive. */
  dateFrom: string;
  dateTo: string;
  type: '' | 'income' | 'expense';
  accountId: string;
  categoryId: string;
  search: string;
}

export const NO_TRANSACTION_FILTERS: TransactionFilters = { dateFrom: '', dateTo: '', type: '', accountId: '', categoryId: '', search: '' };

export const hasActiveFilters = (filters: TransactionFilters): boolean => Object.values(filters).some((value) => value !== '');

/** Dates compare as text; the search looks at the description and the note only, never at names. */
export function filterTransactions(rows: readonly AccountingTransaction[], filters: TransactionFilters): AccountingTransaction[] {
  const needle = filters.search.toLowerCase();
  return rows.filter(
    (row) =>
      (!filters.dateFrom || row.date >= filters.dateFrom) &&
      (!filters.dateTo || row.date <= filters.dateTo) &&
      (!filters.type || row.transaction_type === filters.type) &&
      (!filters.accountId || row.account_id === filters.accountId) &&
      (!filters.categoryId || (row.category_id ?? '') === filters.categoryId) &&
      (!needle || row.description.toLowerCase().includes(needle) || (row.reference_note ?? '').toLowerCase().includes(needle)),
  );
}

export interface FilteredTotals {
  income: number;
  expenses: number;
  net: number;
}

export function filteredTotals(rows: readonly AccountingTransaction[]): FilteredTotals {
  let income = 0;
  let expenses = 0;
  for (const row of rows) {
    if (row.transaction_type === 'income') income += row.amount;
    else if (row.transaction_type === 'expense') expenses += row.amount;
  }
  return { income, expenses, net: income - expenses };
}
