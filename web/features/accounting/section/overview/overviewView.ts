import type { LedgerAccount } from '../../model/LedgerRecords';
import type { ProfitAndLoss, StatementLine } from '../../statements/statementRecords';

/** Net income over income as a whole percentage; null without income. */
export const marginPercent = (pl: Pick<ProfitAndLoss, 'netIncome' | 'totalIncome'>): number | null =>
  pl.totalIncome === 0 ? null : Math.round((pl.netIncome / pl.totalIncome) * 100);

const TOP_EXPENSES = 5;
const SMALLEST_BAR = 3;

export interface ExpenseBar {
  line: StatementLine;
  /** Of the largest, in percent; never below a visible sliver. */
  width: number;
}

export function topExpenses(pl: Pick<ProfitAndLoss, 'cogs' | 'expenses'>): ExpenseBar[] {
  const lines = [...pl.cogs, ...pl.expenses].sort((a, b) => b.amount - a.amount).slice(0, TOP_EXPENSES);
  const largest = lines[0]?.amount ?? 0;
  return lines.map((line) => ({ line, width: Math.max(SMALLEST_BAR, largest > 0 ? (line.amount / largest) * 100 : 0) }));
}

const KEY_SUBTYPES: readonly LedgerAccount['subtype'][] = ['accounts_receivable', 'inventory_asset', 'accounts_payable', 'credit_card'];
const SALES_TAX_CODE = '2300';

/** The balances a manager watches: receivables, stock, payables, cards and the sales tax owed. */
export const keyBalanceAccounts = (accounts: readonly LedgerAccount[]): LedgerAccount[] =>
  accounts.filter((account) => KEY_SUBTYPES.includes(account.subtype) || account.code === SALES_TAX_CODE);

/** Each month's bars against the largest figure of the six, at least 1 so an empty ledger draws nothing. */
export const trendScale = (months: readonly { income: number; expense: number }[]): number => Math.max(1, ...months.flatMap((month) => [month.income, month.expense]));
