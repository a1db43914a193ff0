import { API_ENDPOINTS } from '../../../core/api/endpoints';

const { accounts, transactions, fiscal, reports } = API_ENDPOINTS.accounting;
const segment = (id: string) => encodeURIComponent(id);

/** The ledger service's paths; ids are used as the service gave them. */
export const ACCOUNTING_PATHS = {
  accounts: accounts.list,
  account: (id: string) => accounts.get(segment(id)),
  deactivateAccount: (id: string) => accounts.deactivate(segment(id)),
  entries: transactions.list,
  latestEntries: (count: number) => `${transactions.list}?latest=${count}`,
  entry: (id: string) => transactions.get(segment(id)),
  postEntry: (id: string) => transactions.post(segment(id)),
  reverseEntry: (id: string) => transactions.reverse(segment(id)),
  years: fiscal.years,
  periods: fiscal.periods,
  closePeriod: (id: string) => fiscal.closePeriod(segment(id)),
  profitAndLoss: reports.profitLoss,
  balanceSheet: reports.balanceSheet,
} as const;
