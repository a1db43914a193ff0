import { Eye, Plus, RotateCcw } from 'lucide-react';
import { useMemo, useState } from 'react';
import { localDateIso } from '../../../../core/dates/localDateIso';
import { useT } from '../../../../core/i18n/useT';
import { SectionEmptyState } from '../../../../core/section/SectionEmptyState';
import type { SectionColumn } from '../../../../core/section/SectionColumn';
import { SectionFilterBar } from '../../../../core/section/SectionFilterBar';
import { SectionSearch } from '../../../../core/section/SectionSearch';
import { SectionTable } from '../../../../core/section/SectionTable';
import { SectionTabs } from '../../../../core/section/SectionTabs';
import { InfoHint } from '../../../../core/ui/InfoHint';
import { ACCOUNT_TYPES, type LedgerAccount } from '../../model/LedgerRecords';
import { accountBalances } from '../../statements/accountBalances';
import { formatSignedMoney } from '../accountingFormats';
import { accountTypeHint } from '../accountingTerms';
import { AccountingSelect } from '../AccountingSelect';
import { AccountTypeChip } from '../AccountTypeChip';
import { accountTypeLabel, subtypeLabel } from '../ledgerLabels';
import { LoadingSkeleton } from '../LoadingSkeleton';
import type { AccountingData } from '../useAccountingData';
import { chartView, DEFAULT_CHART_FILTERS, type AccountStatusFilter, type AccountTypeTab, type ChartFilters } from './chartView';

export interface ChartOfAccountsTabProps {
  data: AccountingData;
  onOpen: (account: LedgerAccount) => void;
  onNew: () => void;
}

export function ChartOfAccountsTab({ data, onOpen, onNew }: ChartOfAccountsTabProps) {
  const { t, language } = useT('accounting');
  const [filters, setFilters] = useState<ChartFilters>(DEFAULT_CHART_FILTERS);
  const set = (change: Partial<ChartFilters>) => setFilters((current) => ({ ...current, ...change }));
  const balances = useMemo(() => accountBalances(data.accounts, data.entries, { to: localDateIso(new Date()) }), [data.accounts, data.entries]);
  const view = useMemo(() => chartView(data.accounts, balances, filters), [data.accounts, balances, filters, language]);
  const parentName = (account: LedgerAccount) => data.accounts.find((candidate) => candidate.id === account.parentId)?.name ?? '—';
  const columns: SectionColumn<LedgerAccount>[] = [
    { key: 'code', header: t('accounts.code'), cellClassName: 'mono', cell: (account) => account.code },
    {
      key: 'account',
      header: t('accounts.account'),
      cell: (account) => (
        <>
          {account.name}
          <small>{account.parentId ? t('accounts.subAccountOf', { name: parentName(account) }) : account.isDefault ? t('accounts.systemDefault') : t('accounts.custom')}</small>
        </>
      ),
    },
    { key: 'type', header: t('accounts.type'), cell: (account) => <AccountTypeChip type={account.type} text={subtypeLabel(account.subtype)} /> },
    { key: 'balance', header: t('accounts.balance'), className: 'acc-amount', cell: (account) => formatSignedMoney(balances.get(account.id) ?? 0) },
    {
      key: 'status',
      header: t('accounts.status'),
      cell: (account) => <span className={account.isActive ? 'acc-badge acc-badge--green' : 'acc-badge acc-badge--slate'}>{t(account.isActive ? 'accounts.active' : 'accounts.inactive')}</span>,
    },
    {
      key: 'actions',
      header: t('accounts.actions'),
      className: 'acc-actions-column',
      cell: (account) => (
        <button
          type="button"
          className="acc-row-action"
          aria-label={`${t('accounts.view')} ${account.code}`}
          onClick={(event) => {
            event.stopPropagation();
            onOpen(account);
          }}
        >
          <Eye size={14} aria-hidden="true" />
          {t('accounts.view')}
        </button>
      ),
    },
  ];

  return (
    <div className="acc-tab">
      <SectionTabs
        className="acc-segmented"
        label={t('accounts.typeLabel')}
        tabs={(['all', ...ACCOUNT_TYPES] as AccountTypeTab[]).map((type) => ({ value: type, label: type === 'all' ? t('accounts.allAccounts') : accountTypeLabel(type), count: view.counts[type] }))}
        selected={filters.type}
        onSelect={(type) => set({ type })}
        countAs="span"
        countClassName="acc-count"
      />
      <SectionFilterBar className="acc-filters" countClassName="acc-result-count" resultCount={t('accounts.count', { count: view.count })}>
        <SectionSearch className="acc-search" label={t('accounts.searchLabel')} placeholder={t('accounts.searchPlaceholder')} value={filters.query} onChange={(query) => set({ query })} />
        <AccountingSelect
          label={t('accounts.status')}
          value={filters.status}
          onChange={(status) => set({ status: status as AccountStatusFilter })}
          options={[
            { value: 'active', label: t('accounts.active') },
            { value: 'inactive', label: t('accounts.inactive') },
            { value: 'all', label: t('accounts.activeAndInactive') },
          ]}
        />
        <button type="button" className="acc-reset" onClick={() => setFilters(DEFAULT_CHART_FILTERS)}>
          <RotateCcw size={14} aria-hidden="true" />
          {t('accounts.clearFilters')}
        </button>
      </SectionFilterBar>
      {data.status === 'loading' ? (
        <LoadingSkeleton label={t('accounts.loading')} />
      ) : view.count === 0 ? (
        <SectionEmptyState className="panel acc-empty" title={t('accounts.noMatch')} hint={t('accounts.noMatchDetail')}>
          <button type="button" className="button button--primary" onClick={onNew}>
            <Plus size={16} aria-hidden="true" />
            {t('page.newAccount')}
          </button>
        </SectionEmptyState>
      ) : (
        <SectionTable
          className="acc-table acc-chart"
          frameClassName="panel"
          groups={view.groups.map((group) => ({
            head: (
              <tr key={group.type} className="acc-group-row">
                <th colSpan={3} scope="rowgroup">
                  {accountTypeLabel(group.type)}
                  <InfoHint label={accountTypeLabel(group.type)} text={accountTypeHint(group.type)} />
                </th>
                <td className="acc-amount">{formatSignedMoney(group.total)}</td>
                <td colSpan={2} />
              </tr>
            ),
            rows: group.accounts,
          }))}
          columns={columns}
          rowKey={(account) => account.id}
          rowClassName={(account) => (account.isActive ? 'acc-clickable' : 'acc-clickable acc-inactive')}
          onActivate={onOpen}
        />
      )}
    </div>
  );
}
