// The single-entry tracker of the older accounting page, as the service sends and takes it: snake_case, money
// as JSON numbers in dollars, dates as "YYYY-MM-DD" text.

export type TransactionType = 'income' | 'expense';

export interface AccountingTransaction {
  transaction_id: string;
  date: string;
  description: string;
  /** Above 0; the direction is the type's. */
  amount: number;
  transaction_type: TransactionType;
  account_id: string;
  /** The service's, read only. */
  account_name: string;
  category_id?: string;
  category_name?: string;
  reference_note?: string;
  /** Set when an invoice produced it: the amount is the invoice's and is never sent on update. */
  linked_invoice_id?: string;
  /** Only "active" rows count in the totals; every row is listed. */
  status: string;
}

export const CLASSIC_ACCOUNT_TYPES = ['income', 'expense', 'cost_of_goods_sold'] as const;
export type ClassicAccountType = (typeof CLASSIC_ACCOUNT_TYPES)[number];

export const ACCOUNT_TYPE_LABELS: Readonly<Record<ClassicAccountType, string>> = {
  income: 'Income',
  expense: 'Expense',
  cost_of_goods_sold: 'Cost of Goods Sold',
};

export interface AccountingAccount {
  account_id: string;
  /** Unique: a duplicate is answered 409. */
  name: string;
  account_type: string;
  is_default: boolean;
}

export interface AccountingCategory {
  category_id: string;
  name: string;
  is_default: boolean;
}

export interface AccountingDashboardSummary {
  current_month_income: number;
  current_month_expenses: number;
  current_month_net: number;
  ytd_net: number;
}

export interface ProfitLossRow {
  account_id: string;
  account_name: string;
  total: number;
}

export interface ProfitLossSummary {
  income_rows: ProfitLossRow[];
  cogs_rows: ProfitLossRow[];
  expense_rows: ProfitLossRow[];
  total_income: number;
  total_cogs: number;
  gross_profit: number;
  total_expenses: number;
  net_profit: number;
}

export interface DeductibleExpenseRow {
  category_name: string;
  total: number;
}

export interface TaxSummary {
  gross_income: number;
  deductible_expenses: DeductibleExpenseRow[];
  total_deductible_expenses: number;
  total_cogs: number;
  net_taxable_income: number;
}

/** What the transaction form holds, sent on create as it stands. */
export interface TransactionFormValues {
  date: string;
  description: string;
  amount: number;
  transaction_type: TransactionType;
  account_id: string;
  /** Empty when never chosen; absent when a chosen category was set back to none. */
  category_id?: string;
  reference_note: string;
  linked_invoice_id: string;
}
