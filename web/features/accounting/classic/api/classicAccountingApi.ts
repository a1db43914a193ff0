import { classicDelete, classicGet, classicPost, classicPut } from '../../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type {
  AccountingAccount,
  AccountingCategory,
  AccountingDashboardSummary,
  AccountingTransaction,
  ClassicAccountType,
  ProfitLossSummary,
  TaxSummary,
  TransactionFormValues,
} from '../model/ClassicAccountingRecords';
import { createTransactionBody, updateTransactionBody } from '../model/transactionBodies';

const paths = API_ENDPOINTS.accounting;
const id = encodeURIComponent;

/** An answer without its list field is an empty list, not a failure. */
const listOf = <T>(answer: unknown, field: string): T[] => {
  const list = (answer as Record<string, unknown> | null)?.[field];
  return Array.isArray(list) ? (list as T[]) : [];
};

const figure = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

export async function fetchDashboardSummary(): Promise<AccountingDashboardSummary> {
  const answer = (await classicGet<Record<string, unknown> | null>(paths.dashboard)) ?? {};
  return {
    current_month_income: figure(answer.current_month_income),
    current_month_expenses: figure(answer.current_month_expenses),
    current_month_net: figure(answer.current_month_net),
    ytd_net: figure(answer.ytd_net),
  };
}

export const listTransactions = async (limit?: number): Promise<AccountingTransaction[]> =>
  listOf(await classicGet(paths.transactions.list, limit === undefined ? undefined : { limit: String(limit) }), 'transactions');

export const createTransaction = (values: TransactionFormValues) => classicPost(paths.transactions.create, createTransactionBody(values));

export const updateTransaction = (transaction: AccountingTransaction, values: TransactionFormValues) =>
  classicPut(paths.transactions.update(id(transaction.transaction_id)), updateTransactionBody(values, transaction));

export const deleteTransaction = (transactionId: string) => classicDelete(paths.transactions.delete(id(transactionId)));

export const listAccounts = async (): Promise<AccountingAccount[]> => listOf(await classicGet(paths.accounts.list), 'accounts');

export const createAccount = (name: string, accountType: ClassicAccountType) => classicPost(paths.accounts.create, { name: name.trim(), account_type: accountType });

export const updateAccount = (accountId: string, name: string, accountType: ClassicAccountType) =>
  classicPut(paths.accounts.update(id(accountId)), { name: name.trim(), account_type: accountType });

export const deleteAccount = (accountId: string) => classicDelete(paths.accounts.delete(id(accountId)));

export const listCategories = async (): Promise<AccountingCategory[]> => listOf(await classicGet(paths.categories.list), 'categories');

export const createCategory = (name: string) => classicPost(paths.categories.create, { name: name.trim() });

export const updateCategory = (categoryId: string, name: string) => classicPut(paths.categories.update(id(categoryId)), { name: name.trim() });

export const deleteCategory = (categoryId: string) => classicDelete(paths.categories.delete(id(categoryId)));

export async function fetchProfitLoss(startDate: string, endDate: string): Promise<ProfitLossSummary> {
  const answer = (await classicGet<Record<string, unknown> | null>(paths.reports.profitLoss, { start_date: startDate, end_date: endDate })) ?? {};
  return {
    income_rows: listOf(answer, 'income_rows'),
    cogs_rows: listOf(answer, 'cogs_rows'),
    expense_rows: listOf(answer, 'expense_rows'),
    total_income: figure(answer.total_income),
    total_cogs: figure(answer.total_cogs),
    gross_profit: figure(answer.gross_profit),
    total_expenses: figure(answer.total_expenses),
    net_profit: figure(answer.net_profit),
  };
}

export async function fetchTaxSummary(taxYear: number): Promise<TaxSummary> {
  const answer = (await classicGet<Record<string, unknown> | null>(paths.reports.taxSummary, { tax_year: String(taxYear) })) ?? {};
  return {
    gross_income: figure(answer.gross_income),
    deductible_expenses: listOf(answer, 'deductible_expenses'),
    total_deductible_expenses: figure(answer.total_deductible_expenses),
    total_cogs: figure(answer.total_cogs),
    net_taxable_income: figure(answer.net_taxable_income),
  };
}

/** A server report's body as text, decoded as UTF-8 by the client. */
export const fetchServerReport = (endpoint: string) => classicGet<string>(endpoint);
