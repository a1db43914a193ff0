const ACCOUNTS = '/api/v1/accounts';
const ENTRIES = '/api/v1/journal-entries';
const PERIODS = '/api/v1/fiscal/periods';

/** The ledger service's paths; ids are used as the service gave them. */
export const ACCOUNTING_PATHS = {
  accounts: ACCOUNTS,
  account: (id: string) => `${ACCOUNTS}/${encodeURIComponent(id)}`,
  deactivateAccount: (id: string) => `${ACCOUNTS}/${encodeURIComponent(id)}/deactivate`,
  entries: ENTRIES,
  entry: (id: string) => `${ENTRIES}/${encodeURIComponent(id)}`,
  postEntry: (id: string) => `${ENTRIES}/${encodeURIComponent(id)}/post`,
  reverseEntry: (id: string) => `${ENTRIES}/${encodeURIComponent(id)}/reverse`,
  years: '/api/v1/fiscal/years',
  periods: PERIODS,
  closePeriod: (id: string) => `${PERIODS}/${encodeURIComponent(id)}/close`,
  profitAndLoss: '/api/v1/reports/profit-and-loss',
  balanceSheet: '/api/v1/reports/balance-sheet',
} as const;
