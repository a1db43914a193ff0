import { Download } from 'lucide-react';
import { useState } from 'react';
import { SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { FIELD } from '../../../../core/classic/classicPageStyles';
import { fetchProfitLoss } from '../api/classicAccountingApi';
import type { ProfitLossSummary } from '../model/ClassicAccountingRecords';
import { reportPresetRange, type DateRange, type ReportPreset } from '../model/reportPresetRange';
import { profitLossCsv } from '../model/reportCsv';
import { ErrorBanner } from '../page/ErrorBanner';
import { CARD, CARD_TITLE, EXPENSE_TEXT, INCOME_TEXT } from '../page/classicAccountingLooks';
import { TabSpinner } from '../page/TabSpinner';
import { exportToBanner } from './exportToBanner';
import { AmountLine, ReportTable, SectionLine, signTone } from './ReportTable';
import { useLatestReport } from './useLatestReport';

const PRESETS: ReadonlyArray<[ReportPreset | 'custom', string]> = [
  ['month', 'This Month'],
  ['quarter', 'This Quarter'],
  ['year', 'This Year'],
  ['custom', 'Custom'],
];

const rangeKey = (range: DateRange) => `${range.start}|${range.end}`;
const loadRange = (range: DateRange) => fetchProfitLoss(range.start, range.end);
const isEmpty = (report: ProfitLossSummary) => report.income_rows.length + report.cogs_rows.length + report.expense_rows.length === 0;

export function ProfitLossReport() {
  const [preset, setPreset] = useState<ReportPreset | 'custom'>('month');
  const [range, setRange] = useState<DateRange>(() => reportPresetRange('month'));
  const { held, loading, error, setError } = useLatestReport(range.start && range.end ? range : null, rangeKey, loadRange, 'Failed to load report');
  const report = held?.report;
  const exportable = report && !isEmpty(report);

  const choose = (next: ReportPreset | 'custom') => {
    setPreset(next);
    if (next !== 'custom') setRange(reportPresetRange(next));
  };

  return (
    <section className={CARD} aria-label="Profit & Loss Report">
      <div className="flex flex-wrap items-center justify-between gap-3">
        <h2 className={CARD_TITLE}>Profit &amp; Loss Report</h2>
        {held && exportable && (
          <button type="button" className={SECONDARY_BUTTON} onClick={() => void exportToBanner(profitLossCsv(held.report), `pnl_${held.query.start}_${held.query.end}.csv`, setError)}>
            <Download size={16} aria-hidden="true" />
            Export CSV
          </button>
        )}
      </div>
      <div className="mt-4 flex flex-wrap items-center gap-2">
        {PRESETS.map(([key, label]) => (
          <button
            key={key}
            type="button"
            aria-pressed={preset === key}
            className={`rounded-lg px-3 py-1.5 text-sm font-medium ${preset === key ? 'bg-accent-teal text-white' : 'bg-slate-100 text-slate-700 hover:bg-slate-200'}`}
            onClick={() => choose(key)}
          >
            {label}
          </button>
        ))}
        {preset === 'custom' && (
          <span className="flex flex-wrap items-center gap-2 text-sm text-slate-600">
            <input type="date" aria-label="Start date" className={`${FIELD} w-auto`} value={range.start} onChange={(event) => setRange((current) => ({ ...current, start: event.target.value }))} />
            to
            <input type="date" aria-label="End date" className={`${FIELD} w-auto`} value={range.end} onChange={(event) => setRange((current) => ({ ...current, end: event.target.value }))} />
          </span>
        )}
      </div>
      <div className="mt-4 flex flex-col gap-4">
        <ErrorBanner text={error} />
        {loading ? (
          <TabSpinner label="Loading profit and loss" />
        ) : report && isEmpty(report) ? (
          <p className="py-6 text-center text-sm text-slate-500">No data available for the selected period.</p>
        ) : (
          report && <ProfitLossTable report={report} />
        )}
      </div>
    </section>
  );
}

function ProfitLossTable({ report }: { report: ProfitLossSummary }) {
  return (
    <ReportTable first="Account">
      {report.income_rows.length > 0 && (
        <>
          <SectionLine label="Income" />
          {report.income_rows.map((row) => (
            <AmountLine key={row.account_id} label={row.account_name} amount={row.total} tone={INCOME_TEXT} />
          ))}
          <AmountLine label="Total Income" amount={report.total_income} tone={INCOME_TEXT} kind="total" />
        </>
      )}
      {report.cogs_rows.length > 0 && (
        <>
          <SectionLine label="Cost of Goods Sold" />
          {report.cogs_rows.map((row) => (
            <AmountLine key={row.account_id} label={row.account_name} amount={row.total} />
          ))}
          <AmountLine label="Total COGS" amount={report.total_cogs} tone={EXPENSE_TEXT} kind="total" />
        </>
      )}
      <AmountLine label="Gross Profit" amount={report.gross_profit} kind="total" />
      {report.expense_rows.length > 0 && (
        <>
          <SectionLine label="Expenses" />
          {report.expense_rows.map((row) => (
            <AmountLine key={row.account_id} label={row.account_name} amount={row.total} />
          ))}
          <AmountLine label="Total Expenses" amount={report.total_expenses} tone={EXPENSE_TEXT} kind="total" />
        </>
      )}
      <AmountLine label="Net Profit" amount={report.net_profit} tone={signTone(report.net_profit)} kind="final" />
    </ReportTable>
  );
}
