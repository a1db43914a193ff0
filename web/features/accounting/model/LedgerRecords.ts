// The ledger's records: a chart of accounts, journal entries of debit and credit lines, and fiscal years
// cut into monthly periods. Dates are local calendar days ("YYYY-MM-DD"), money plain dollars.

export const ACCOUNT_TYPES = ['asset', 'liability', 'equity', 'income', 'expense'] as const;
export type AccountType = (typeof ACCOUNT_TYPES)[number];

/** The first subtype of each type is the one a form takes when the type changes. */
export const ACCOUNT_SUBTYPES = {
  asset: ['cash', 'bank', 'accounts_receivable', 'inventory_asset', 'fixed_asset', 'other_asset'],
  liability: ['accounts_payable', 'credit_card', 'other_liability'],
  equity: ['owner_equity', 'retained_earnings'],
  income: ['sales_income', 'service_income', 'other_income'],
  expense: ['cost_of_goods_sold', 'operating_expense', 'other_expense'],
} as const satisfies Record<AccountType, readonly string[]>;
export type AccountSubtype = (typeof ACCOUNT_SUBTYPES)[AccountType][number];

export interface LedgerAccount {
  id: string;
  code: string;
  name: string;
  type: AccountType;
  subtype: AccountSubtype;
  parentId: string | null;
  isDefault: boolean;
  isActive: boolean;
  rowVersion: number;
  createdAt: string;
  updatedAt: string;
}

/** The business records an entry can come from; the labels are the `linked` texts. */
export const LINKED_SOURCES = ['invoice', 'invoice_payment', 'credit_memo', 'refund', 'goods_receipt', 'movement'] as const;
export type LinkedSource = (typeof LINKED_SOURCES)[number];

export type JournalStatus = 'Draft' | 'Posted';

export interface JournalLine {
  id: string;
  accountId: string;
  debit: number;
  credit: number;
  memo: string;
}

export interface JournalEntry {
  id: string;
  number: string;
  date: string;
  description: string;
  status: JournalStatus;
  linkedType: LinkedSource | null;
  linkedId: string | null;
  linkedLabel: string | null;
  reversesId: string | null;
  reversedById: string | null;
  createdBy: string;
  createdAt: string;
  updatedAt: string;
  lines: JournalLine[];
}

export interface FiscalYear {
  id: string;
  label: string;
  startMonth: number;
}

/** One calendar month, both ends inclusive; a closed period never reopens. */
export interface FiscalPeriod {
  id: string;
  fiscalYearId: string;
  start: string;
  end: string;
  isClosed: boolean;
}

export interface AccountInput {
  code: string;
  name: string;
  type: AccountType;
  subtype: AccountSubtype;
  parentId: string | null;
}

export interface JournalLineInput {
  accountId: string;
  debit?: number;
  credit?: number;
  memo?: string;
}

export interface JournalEntryInput {
  date: string;
  description: string;
  /** Post now, else keep as a draft. */
  post: boolean;
  lines: JournalLineInput[];
}

export interface ProfitAndLossTotals {
  start: string;
  end: string;
  totalIncome: number;
  totalExpense: number;
  netIncome: number;
}

export interface BalanceSheetTotals {
  asOf: string;
  totalAssets: number;
  totalLiabilities: number;
  totalEquity: number;
}
