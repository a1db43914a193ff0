import type { FiscalPeriod, LedgerAccount } from '../model/LedgerRecords';

/** An account's balance over a statement's range; never exactly 0. */
export interface StatementLine {
  account: LedgerAccount;
  amount: number;
}

export interface ProfitAndLoss {
  from: string;
  to: string;
  income: StatementLine[];
  cogs: StatementLine[];
  expenses: StatementLine[];
  totalIncome: number;
  totalCogs: number;
  grossProfit: number;
  totalOperating: number;
  totalExpense: number;
  netIncome: number;
}

export interface BalanceSheet {
  asOf: string;
  assets: StatementLine[];
  liabilities: StatementLine[];
  equity: StatementLine[];
  /** Every year's income less expenses: nothing is closed into retained earnings. */
  earnings: number;
  totalAssets: number;
  totalLiabilities: number;
  totalEquity: number;
  balanced: boolean;
}

/** An empty end is open on that side. */
export interface ReportRange {
  from: string;
  to: string;
}

export interface TrendMonth {
  key: string;
  label: string;
  income: number;
  expense: number;
  net: number;
}

export interface OverviewFigures {
  pl: ProfitAndLoss;
  cash: number;
  drafts: number;
  toClose: FiscalPeriod[];
}
