import { ACCOUNT_TYPES, type AccountType, type LedgerAccount } from '../../model/LedgerRecords';
import type { Balances } from '../../statements/accountBalances';
import { roundMoney } from '../../rules/roundMoney';
import { subtypeLabel } from '../ledgerLabels';

export type AccountTypeTab = 'all' | AccountType;
export type AccountStatusFilter = 'active' | 'inactive' | 'all';

export interface ChartFilters {
  type: AccountTypeTab;
  query: string;
  status: AccountStatusFilter;
}

export const DEFAULT_CHART_FILTERS: ChartFilters = { type: 'all', query: '', status: 'active' };

export interface ChartGroup {
  type: AccountType;
  accounts: LedgerAccount[];
  total: number;
}

export interface ChartView {
  /** Per type tab, the listed accounts whatever tab is chosen. */
  counts: Record<AccountTypeTab, number>;
  groups: ChartGroup[];
  count: number;
}

const STATUS_RULE: Readonly<Record<AccountStatusFilter, (account: LedgerAccount) => boolean>> = {
  active: (account) => account.isActive,
  inactive: (account) => !account.isActive,
  all: () => true,
};

/** The chart grouped by type; the search also reads each subtype's label in the language shown. */
export function chartView(accounts: readonly LedgerAccount[], balances: Balances, filters: ChartFilters): ChartView {
  const query = filters.query.trim().toLowerCase();
  const listed = accounts
    .filter(STATUS_RULE[filters.status])
    .filter((account) => !query || `${account.code} ${account.name} ${subtypeLabel(account.subtype)}`.toLowerCase().includes(query))
    .sort((a, b) => a.code.localeCompare(b.code));
  const counts = { all: listed.length } as Record<AccountTypeTab, number>;
  for (const type of ACCOUNT_TYPES) counts[type] = listed.filter((account) => account.type === type).length;
  const groups = ACCOUNT_TYPES.filter((type) => filters.type === 'all' || filters.type === type)
    .map((type) => {
      const members = listed.filter((account) => account.type === type);
      return { type, accounts: members, total: roundMoney(members.reduce((sum, account) => sum + (balances.get(account.id) ?? 0), 0)) };
    })
    .filter((group) => group.accounts.length > 0);
  return { counts, groups, count: groups.reduce((sum, group) => sum + group.accounts.length, 0) };
}
