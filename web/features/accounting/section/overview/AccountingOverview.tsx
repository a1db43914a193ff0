import { Banknote, Landmark, Receipt, TrendingUp } from 'lucide-react';
import { useMemo, useState } from 'react';
import { localDateIso } from '../../../../core/dates/localDateIso';
import { useT } from '../../../../core/i18n/useT';
import { MetricRow } from '../../../../core/section/MetricRow';
import type { JournalEntry } from '../../model/LedgerRecords';
import { accountBalances } from '../../statements/accountBalances';
import { accountingOverview, monthlyTrend } from '../../statements/overviewFigures';
import { rangePresetLabel, reportRange } from '../../statements/reportRange';
import { formatMoney, formatShortDate, formatSignedMoney } from '../accountingFormats';
import { AccountingMetric } from '../AccountingMetric';
import { AccountingSelect } from '../AccountingSelect';
import { accountingTerm } from '../accountingTerms';
import type { AccountingData } from '../useAccountingData';
import { AttentionCard } from './AttentionCard';
import { IncomeExpenseChart } from './IncomeExpenseChart';
import { RecentEntriesCard } from './RecentEntriesCard';
import { TopExpensesCard } from './TopExpensesCard';
import { marginPercent, topExpenses } from './overviewView';

const OVERVIEW_PRESETS = ['this-month', 'last-month', 'this-quarter', 'ytd'] as const;
type OverviewPreset = (typeof OVERVIEW_PRESETS)[number];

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
        <AttentionCard data={data} figures={figures} balances={balances} loading={loading} onShowDrafts={onShowDrafts} onShowPeriods={onShowPeriods} />
        <RecentEntriesCard data={data} loading={data.recentLoading} onOpenEntry={onOpenEntry} onShowJournal={onShowJournal} onNewEntry={onNewEntry} />
        <TopExpensesCard expenses={expenses} rangeText={rangeText} loading={loading} />
      </div>
    </div>
  );
}
