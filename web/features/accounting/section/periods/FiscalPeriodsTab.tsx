import { CalendarPlus, Lock, LockOpen } from 'lucide-react';
import { useMemo, useState } from 'react';
import { localDateIso } from '../../../../core/dates/localDateIso';
import { useT } from '../../../../core/i18n/useT';
import { SectionEmptyState } from '../../../../core/section/SectionEmptyState';
import type { SectionColumn } from '../../../../core/section/SectionColumn';
import { SectionTable } from '../../../../core/section/SectionTable';
import { SectionTabs } from '../../../../core/section/SectionTabs';
import { InfoHint } from '../../../../core/ui/InfoHint';
import type { FiscalPeriod } from '../../model/LedgerRecords';
import { formatMonthYear, formatShortDate, formatSignedMoney } from '../accountingFormats';
import { accountingTerm } from '../accountingTerms';
import { LoadingSkeleton } from '../LoadingSkeleton';
import type { AccountingData } from '../useAccountingData';
import { ClosePeriodDialog } from './ClosePeriodDialog';
import { FiscalYearDialog } from './FiscalYearDialog';
import { orderedYears, periodFigures, periodStatus, PERIOD_STATUS_KEYS, shownYear, type PeriodStatus } from './periodFigures';

const STATUS_TONE: Readonly<Record<PeriodStatus, string>> = { Closed: 'slate', 'Ready to close': 'amber', Current: 'green', Future: 'blue' };

interface PeriodRow {
  period: FiscalPeriod;
  status: PeriodStatus;
  figures: ReturnType<typeof periodFigures>;
}

export interface FiscalPeriodsTabProps {
  data: AccountingData;
  onNotice: (message: string) => void;
}

export function FiscalPeriodsTab({ data, onNotice }: FiscalPeriodsTabProps) {
  const { t, language } = useT('accounting');
  const [chosenYearId, setChosenYearId] = useState<string | null>(null);
  const [closing, setClosing] = useState<FiscalPeriod | null>(null);
  const [creatingYear, setCreatingYear] = useState(false);
  const today = localDateIso(new Date());
  const years = useMemo(() => orderedYears(data.years, data.periods), [data.years, data.periods]);
  const year = shownYear(years, data.periods, chosenYearId, today);
  const rows: PeriodRow[] = useMemo(
    () =>
      data.periods
        .filter((period) => period.fiscalYearId === year?.id)
        .sort((a, b) => a.start.localeCompare(b.start))
        .map((period) => ({ period, status: periodStatus(period, today), figures: periodFigures(period, data.accounts, data.entries) })),
    [data.periods, data.accounts, data.entries, year?.id, today, language],
  );
  const closedCount = rows.filter((row) => row.period.isClosed).length;
  const closingFigures = rows.find((row) => row.period.id === closing?.id)?.figures;

  const columns: SectionColumn<PeriodRow>[] = [
    {
      key: 'period',
      header: (
        <>
          {t('periods.period')}
          <InfoHint label={t('periods.fiscalPeriod')} text={accountingTerm('fiscalPeriod')} />
        </>
      ),
      cell: ({ period }) => (
        <>
          <strong>{formatMonthYear(period.start)}</strong>
          <small>
            {formatShortDate(period.start)} – {formatShortDate(period.end)}
          </small>
        </>
      ),
    },
    {
      key: 'entries',
      header: t('periods.entries'),
      cell: ({ figures }) => (
        <>
          {t('periods.postedCount', { count: figures.posted })}
          {figures.drafts > 0 && <small className="acc-warning-text">{t('periods.draftCount', { count: figures.drafts })}</small>}
        </>
      ),
    },
    {
      key: 'net',
      header: t('periods.netIncome'),
      className: 'acc-amount',
      cellClassName: ({ figures }) => (figures.net < 0 ? 'acc-amount acc-negative' : 'acc-amount'),
      cell: ({ figures }) => (figures.posted > 0 ? formatSignedMoney(figures.net) : '—'),
    },
    { key: 'status', header: t('periods.status'), cell: ({ status }) => <span className={`acc-badge acc-badge--${STATUS_TONE[status]}`}>{t(`periods.${PERIOD_STATUS_KEYS[status]}`)}</span> },
    {
      key: 'actions',
      header: t('periods.actions'),
      className: 'acc-actions-column',
      cell: ({ period, status }) =>
        status === 'Ready to close' ? (
          <button type="button" className="acc-row-action acc-row-action--primary" aria-label={`${t('periods.close')} ${formatMonthYear(period.start)}`} onClick={() => setClosing(period)}>
            <Lock size={14} aria-hidden="true" />
            {t('periods.close')}
          </button>
        ) : status === 'Closed' ? (
          <span className="acc-lock">
            <Lock size={14} aria-hidden="true" />
            {t('periods.locked')}
          </span>
        ) : (
          <span className="acc-lock acc-lock--open">
            <LockOpen size={14} aria-hidden="true" />
            {t('periods.open')}
          </span>
        ),
    },
  ];

  const newYearButton = (
    <button type="button" className="button button--primary button--sm" disabled={data.status !== 'ready'} onClick={() => setCreatingYear(true)}>
      <CalendarPlus size={14} aria-hidden="true" />
      {t('periods.newYear')}
    </button>
  );

  return (
    <div className="acc-tab">
      <div className="acc-toolbar">
        {years.length > 0 && (
          <SectionTabs
            className="acc-segmented"
            label={t('periods.fiscalYear')}
            tabs={years.map((candidate) => ({ value: candidate.id, label: candidate.label }))}
            selected={year?.id ?? ''}
            onSelect={setChosenYearId}
          />
        )}
        {rows.length > 0 && <span className="acc-muted">{t('periods.closedCount', { closed: closedCount, total: rows.length })}</span>}
        <span className="acc-footer-fill" />
        {newYearButton}
      </div>
      {data.status === 'loading' ? (
        <LoadingSkeleton label={t('periods.loading')} />
      ) : rows.length === 0 ? (
        <SectionEmptyState className="panel acc-empty" title={t('periods.noYears')} hint={t('periods.noYearsDetail')}>
          {newYearButton}
        </SectionEmptyState>
      ) : (
        <SectionTable className="acc-table" frameClassName="panel" rows={rows} columns={columns} rowKey={({ period }) => period.id} rowClassName={({ status }) => (status === 'Future' ? 'acc-inactive' : undefined)} />
      )}
      <p className="acc-muted acc-policy">{t('periods.policy')}</p>
      {closing && closingFigures && (
        <ClosePeriodDialog
          period={closing}
          figures={closingFigures}
          onClose={() => setClosing(null)}
          onConfirm={async () => {
            await data.closePeriod(closing);
            setClosing(null);
            onNotice(t('periods.closedToast', { month: formatMonthYear(closing.start) }));
          }}
        />
      )}
      {creatingYear && (
        <FiscalYearDialog
          labels={data.years.map((candidate) => candidate.label)}
          periods={data.periods}
          onClose={() => setCreatingYear(false)}
          onSubmit={async (label, startMonth, firstYear) => {
            const created = await data.createFiscalYear(label, startMonth, firstYear);
            setCreatingYear(false);
            setChosenYearId(created.id);
            onNotice(t('periods.createdToast', { label: created.label }));
          }}
        />
      )}
    </div>
  );
}
