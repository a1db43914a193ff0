import { Banknote, CalendarCheck, FilePlus2, FileText, Landmark, Receipt, TriangleAlert, TrendingUp, CircleCheck } from 'lucide-react';
import { useMemo, useState } from 'react';
import { localDateIso } from '../../../../core/dates/localDateIso';
import { useT } from '../../../../core/i18n/useT';
import { MetricRow } from '../../../../core/section/MetricRow';
import { InfoHint } from '../../../../core/ui/InfoHint';
import type { FiscalPeriod, JournalEntry } from '../../model/LedgerRecords';
import { entryAmount } from '../../rules/entryRules';
import { accountBalances } from '../../statements/accountBalances';
import { accountingOverview, monthlyTrend } from '../../statements/overviewFigures';
import { rangePresetLabel, reportRange } from '../../statements/reportRange';
import { formatMoney, formatMonthYear, formatShortDate, formatSignedMoney } from '../accountingFormats';
import { AccountingMetric } from '../AccountingMetric';
import { AccountingSelect } from '../AccountingSelect';
import { accountingTerm } from '../accountingTerms';
import { EntryStatusBadge } from '../EntryStatusBadge';
import { entrySourceLabel } from '../ledgerLabels';
import type { AccountingData } from '../useAccountingData';
import { IncomeExpenseChart } from './IncomeExpenseChart';
import { keyBalanceAccounts, marginPercent, topExpenses } from './overviewView';

const OVERVIEW_PRESETS = ['this-month', 'last-month', 'this-quarter', 'ytd'] as const;
type OverviewPreset = (typeof OVERVIEW_PRESETS)[number];
const RECENT_ENTRIES = 6;

export interface AccountingOverviewProps {
  data: AccountingData;
  onOpenEntry: (entry: JournalEntry) => void;
  onShowDrafts: () => void;
  onShowPeriods: () => void;
  onShowJournal: () => void;
  onNewEntry: () => void;
}

export function AccountingOverview({ data, onOpenEntry, onShowDrafts, onShowPeriods, onShowJournal, onNewEntry }: AccountingOverviewProps) {
  const { t, language } = useT('accounting');
  const [preset, setPreset] = useState<OverviewPreset>('this-month');
  const loading = data.status === 'loading';
  const range = reportRange(preset)!;
  const rangeText = t(`overview.rangeLower.${preset}`);
  const figures = useMemo(() => accountingOverview(data.accounts, data.entries, range, data.periods), [data.accounts, data.entries, data.periods, range.from, range.to]);
  const trend = useMemo(() => monthlyTrend(data.accounts, data.entries), [data.accounts, data.entries, language]);
  const balances = useMemo(() => accountBalances(data.accounts, data.entries, { to: localDateIso(new Date()) }), [data.accounts, data.entries]);
  const { pl } = figures;
  const margin = marginPercent(pl);
  const expenses = topExpenses(pl);
  const attention = figures.drafts > 0 || figures.toClose.length > 0 || figures.cash < 0;

  return (
    <div className="acc-tab acc-overview">
      <div className="acc-toolbar">
        <AccountingSelect label={t('overview.period')} value={preset} onChange={(value) => setPreset(value as OverviewPreset)} options={OVERVIEW_PRESETS.map((value) => ({ value, label: rangePresetLabel(value) }))} />
        <span className="acc-muted">
          {formatShortDate(range.from)} – {formatShortDate(range.to)}
        </span>
      </div>
      <MetricRow className="acc-metrics" busy={loading}>
        <AccountingMetric icon={<TrendingUp size={18} />} tone="green" label={t('overview.income')} value={formatMoney(pl.totalIncome)} detail={t('overview.incomeDetail', { range: rangeText })} loading={loading} />
        <AccountingMetric
          icon={<Receipt size={18} />}
          tone="amber"
          label={t('overview.expenses')}
          hint={accountingTerm('cogs')}
          value={formatMoney(pl.totalExpense)}
          detail={t('overview.expensesDetail', { amount: formatMoney(pl.totalCogs) })}
          loading={loading}
        />
        <AccountingMetric
          icon={<Landmark size={18} />}
          tone={pl.netIncome < 0 ? 'red' : 'blue'}
          label={t('overview.netIncome')}
          value={formatSignedMoney(pl.netIncome)}
          detail={margin === null ? t('overview.noIncome') : t('overview.margin', { percent: margin })}
          loading={loading}
        />
        <AccountingMetric icon={<Banknote size={18} />} tone="neutral" label={t('overview.cash')} value={formatMoney(figures.cash)} detail={t('overview.balanceToday')} loading={loading} />
      </MetricRow>
      <div className="acc-overview-grid">
        <section className="panel acc-card acc-chart-card">
          <header>
            <div>
              <h3>{t('overview.chartTitle')}</h3>
              <p>{t('overview.chartSubtitle')}</p>
            </div>
            <div className="acc-legend">
              <span className="acc-legend-income">{t('overview.income')}</span>
              <span className="acc-legend-expense">{t('overview.expenses')}</span>
            </div>
          </header>
          {loading ? <div className="acc-chart-empty" /> : <IncomeExpenseChart months={trend} />}
        </section>
        <section className="panel acc-card">
          <header>
            <h3>{t('overview.needsAttention')}</h3>
          </header>
          <ul className="acc-attention">
            {figures.drafts > 0 && (
              <li>
                <button type="button" onClick={onShowDrafts}>
                  <FileText size={16} aria-hidden="true" />
                  <span>
                    <strong>{t('overview.drafts', { count: figures.drafts })}</strong>
                    <small>{t('overview.draftsDetail')}</small>
                  </span>
                </button>
              </li>
            )}
            {figures.toClose.map((period: FiscalPeriod) => (
              <li key={period.id}>
                <button type="button" onClick={onShowPeriods}>
                  <CalendarCheck size={16} aria-hidden="true" />
                  <span>
                    <strong>{t('overview.closeMonth', { month: formatMonthYear(period.start) })}</strong>
                    <small>{t('overview.closeMonthDetail')}</small>
                  </span>
                </button>
              </li>
            ))}
            {figures.cash < 0 && (
              <li className="acc-attention-static">
                <TriangleAlert size={16} aria-hidden="true" />
                <span>
                  <strong>{t('overview.cashNegative')}</strong>
                  <small>{t('overview.cashNegativeDetail')}</small>
                </span>
              </li>
            )}
            {!loading && !attention && (
              <li className="acc-attention-static">
                <CircleCheck size={16} aria-hidden="true" />
                <span>
                  <strong>{t('overview.caughtUp')}</strong>
                  <small>{t('overview.caughtUpDetail')}</small>
                </span>
              </li>
            )}
          </ul>
          <h3 className="acc-subheading">{t('overview.balancesToday')}</h3>
          <ul className="acc-balances">
            {keyBalanceAccounts(data.accounts).map((account) => (
              <li key={account.id}>
                <span>
                  {account.name}
                  {account.subtype === 'accounts_receivable' && <InfoHint label={account.name} text={accountingTerm('receivable')} />}
                  {account.subtype === 'accounts_payable' && <InfoHint label={account.name} text={accountingTerm('payable')} />}
                </span>
                <b>{formatSignedMoney(balances.get(account.id) ?? 0)}</b>
              </li>
            ))}
          </ul>
        </section>
        <section className="panel acc-card">
          <header>
            <div>
              <h3>{t('overview.recentEntries')}</h3>
              <p>{t('overview.recentEntriesDetail')}</p>
            </div>
            <button type="button" className="acc-link" onClick={onShowJournal}>
              {t('overview.viewJournal')}
            </button>
          </header>
          {loading ? (
            <div className="acc-skeleton" aria-busy="true">
              <span />
              <span />
              <span />
            </div>
          ) : data.entries.length === 0 ? (
            <div className="acc-empty-inline">
              <strong>{t('overview.noEntries')}</strong>
              <p>{t('overview.noEntriesDetail')}</p>
              <button type="button" className="button button--primary button--sm" disabled={data.status !== 'ready'} onClick={onNewEntry}>
                <FilePlus2 size={14} aria-hidden="true" />
                {t('page.newEntry')}
              </button>
            </div>
          ) : (
            <ul className="acc-recent">
              {data.entries.slice(0, RECENT_ENTRIES).map((entry) => (
                <li key={entry.id}>
                  <button type="button" aria-label={t('openEntry', { number: entry.number, description: entry.description })} onClick={() => onOpenEntry(entry)}>
                    <span>
                      {entry.description}
                      <small>
                        {entry.number} · {formatShortDate(entry.date)} · {entrySourceLabel(entry)}
                      </small>
                    </span>
                    <b>{formatMoney(entryAmount(entry))}</b>
                    <EntryStatusBadge entry={entry} />
                  </button>
                </li>
              ))}
            </ul>
          )}
        </section>
        <section className="panel acc-card">
          <header>
            <div>
              <h3>{t('overview.moneyWent')}</h3>
              <p>{t('overview.topExpenses', { range: rangeText })}</p>
            </div>
          </header>
          {loading ? (
            <p className="acc-muted">{t('loading')}</p>
          ) : expenses.length === 0 ? (
            <p className="acc-muted">{t('overview.noExpenses')}</p>
          ) : (
            <ul className="acc-expenses">
              {expenses.map(({ line, width }) => (
                <li key={line.account.id}>
                  <span>{line.account.name}</span>
                  <b>{formatMoney(line.amount)}</b>
                  <i style={{ width: `${width}%` }} aria-hidden="true" />
                </li>
              ))}
            </ul>
          )}
        </section>
      </div>
    </div>
  );
}
