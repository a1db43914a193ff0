import { Download } from 'lucide-react';
import { useState } from 'react';
import { SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { fetchTaxSummary } from '../api/classicAccountingApi';
import type { TaxSummary } from '../model/ClassicAccountingRecords';
import { taxSummaryCsv } from '../model/reportCsv';
import { taxYears } from '../model/taxYears';
import { ErrorBanner } from '../page/ErrorBanner';
import { CARD, CARD_TITLE, EXPENSE_TEXT, INCOME_TEXT, SELECT } from '../page/classicAccountingLooks';
import { TabSpinner } from '../page/TabSpinner';
import { exportToBanner } from './exportToBanner';
import { AmountLine, ReportTable, SectionLine, signTone } from './ReportTable';
import { useLatestReport } from './useLatestReport';

const isEmpty = (report: TaxSummary) => report.gross_income === 0 && report.total_deductible_expenses === 0 && report.total_cogs === 0;

export function TaxSummaryReport() {
  const [years] = useState(() => taxYears());
  const [year, setYear] = useState(years[0]);
  const { held, loading, error, setError } = useLatestReport(year, String, fetchTaxSummary, 'Failed to load tax summary');

  return (
    <section className={CARD} aria-label="Tax Summary Report">
      <div className="flex flex-wrap items-center justify-between gap-3">
        <h2 className={CARD_TITLE}>Tax Summary Report</h2>
        {held && !isEmpty(held.report) && (
          <button type="button" className={SECONDARY_BUTTON} onClick={() => void exportToBanner(taxSummaryCsv(held.report), `tax_summary_${held.query}.csv`, setError)}>
            <Download size={16} aria-hidden="true" />
            Export CSV
          </button>
        )}
      </div>
      <label className="mt-4 flex items-center gap-2 text-sm font-medium text-slate-700">
        Tax Year:
        <select className={SELECT} value={year} onChange={(event) => setYear(Number(event.target.value))}>
          {years.map((option) => (
            <option key={option} value={option}>
              {option}
            </option>
          ))}
        </select>
      </label>
      <div className="mt-4 flex flex-col gap-4">
        <ErrorBanner text={error} />
        {loading ? (
          <TabSpinner label="Loading tax summary" />
        ) : held && isEmpty(held.report) ? (
          <p className="py-6 text-center text-sm text-slate-500">{`No data available for ${held.query}.`}</p>
        ) : (
          held && <TaxSummaryTable report={held.report} />
        )}
      </div>
    </section>
  );
}

function TaxSummaryTable({ report }: { report: TaxSummary }) {
  return (
    <ReportTable first="Item">
      <AmountLine label="Gross Income" amount={report.gross_income} tone={`${INCOME_TEXT} font-bold`} kind="total" />
      {report.deductible_expenses.length > 0 && (
        <>
          <SectionLine label="Deductible Expenses" />
          {report.deductible_expenses.map((row) => (
            <AmountLine key={row.category_name} label={row.category_name} amount={row.total} tone={EXPENSE_TEXT} />
          ))}
          <AmountLine label="Total Deductible Expenses" amount={report.total_deductible_expenses} tone={EXPENSE_TEXT} kind="total" />
        </>
      )}
      <AmountLine label="Total COGS" amount={report.total_cogs} tone={EXPENSE_TEXT} kind="total" />
      <AmountLine label="Net Taxable Income" amount={report.net_taxable_income} tone={signTone(report.net_taxable_income)} kind="final" />
    </ReportTable>
  );
}
