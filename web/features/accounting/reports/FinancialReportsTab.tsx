import { Download, FileSpreadsheet, Printer } from 'lucide-react';
import { useMemo, useState } from 'react';
import { localDateIso } from '../../../core/dates/localDateIso';
import { PdfPreviewDialog } from '../../../core/documents/PdfPreviewDialog';
import { useT } from '../../../core/i18n/useT';
import type { ShellToastKind } from '../../../core/suite/useShellToast';
import { DatePicker } from '../../../core/ui/DatePicker';
import { monthRange } from '../rules/fiscalYears';
import { RANGE_PRESETS, rangePresetLabel, reportRange, type RangePreset } from '../statements/reportRange';
import type { ReportRange } from '../statements/statementRecords';
import { balanceSheetStatement, profitAndLossStatement } from '../statements/statements';
import { AccountingSelect } from '../section/AccountingSelect';
import { LoadingSkeleton } from '../section/LoadingSkeleton';
import type { AccountingData } from '../section/useAccountingData';
import { printStatement, saveStatementCsv, statementPdf } from './exportStatement';
import { balanceSheetDocument, profitAndLossDocument } from './statementDocuments';
import { statementFileName } from './statementFileName';
import type { StatementStore } from './statementPdfDocument';
import { StatementPanel } from './StatementPanel';
import { useStatementFreshness } from './useStatementFreshness';

export interface FinancialReportsTabProps {
  data: AccountingData;
  store: StatementStore;
  onNotice: (message: string, kind?: ShellToastKind) => void;
  onDrill: (code: string, range: ReportRange) => void;
}

type Report = 'pl' | 'bs';

export function FinancialReportsTab({ data, store, onNotice, onDrill }: FinancialReportsTabProps) {
  const { t, language } = useT('accounting');
  const today = localDateIso(new Date());
  const [report, setReport] = useState<Report>('pl');
  const [preset, setPreset] = useState<RangePreset>('ytd');
  const [custom, setCustom] = useState<ReportRange>(() => reportRange('this-month')!);
  const [asOf, setAsOf] = useState(today);
  const [exporting, setExporting] = useState<'print' | 'csv' | null>(null);
  const [previewing, setPreviewing] = useState(false);
  const range = preset === 'custom' ? custom : reportRange(preset)!;

  const pl = useMemo(() => profitAndLossStatement(data.accounts, data.entries, range.from, range.to), [data.accounts, data.entries, range.from, range.to]);
  const bs = useMemo(() => balanceSheetStatement(data.accounts, data.entries, asOf), [data.accounts, data.entries, asOf]);
  const statement = useMemo(() => (report === 'pl' ? profitAndLossDocument(pl) : balanceSheetDocument(bs)), [report, pl, bs, language]);
  const stale = useStatementFreshness(data, report === 'pl' ? { report, from: range.from, to: range.to, total: pl.netIncome } : { report, from: '', to: asOf, total: bs.totalAssets });

  const exportWith = async (kind: 'print' | 'csv') => {
    setExporting(kind);
    try {
      if (kind === 'print') await printStatement(statement, store);
      else if (await saveStatementCsv(statement, store.name)) onNotice(t('reports.csvDownloaded', { title: statement.title }));
    } catch {
      onNotice(t('reports.exportFailed'), 'error');
    } finally {
      setExporting(null);
    }
  };
  const drill = (code: string) => onDrill(code, report === 'pl' ? range : { from: '', to: asOf });
  const lastMonthEnd = monthRange(new Date().getFullYear(), new Date().getMonth() + 1, -1).end;

  return (
    <div className="acc-tab">
      <div className="acc-toolbar acc-report-toolbar">
        <div className="acc-mode" role="tablist" aria-label={t('reports.report')}>
          {(['pl', 'bs'] as Report[]).map((value) => (
            <button key={value} type="button" role="tab" aria-selected={report === value} className={report === value ? 'active' : undefined} onClick={() => setReport(value)}>
              {t(value === 'pl' ? 'reports.profitAndLoss' : 'reports.balanceSheet')}
            </button>
          ))}
        </div>
        {report === 'pl' ? (
          <>
            <AccountingSelect label={t('reports.range')} value={preset} onChange={(value) => setPreset(value as RangePreset)} options={RANGE_PRESETS.map((value) => ({ value, label: rangePresetLabel(value) }))} />
            {preset === 'custom' && (
              <div className="acc-date-range">
                <DatePicker size="sm" aria-label={t('journal.from')} value={custom.from} max={custom.to} onChange={(from) => setCustom({ ...custom, from })} />
                <span aria-hidden="true">–</span>
                <DatePicker size="sm" aria-label={t('journal.to')} value={custom.to} min={custom.from} onChange={(to) => setCustom({ ...custom, to })} />
              </div>
            )}
          </>
        ) : (
          <div className="acc-as-of">
            <span>{t('reports.asOf')}</span>
            <DatePicker size="sm" clearable aria-label={t('reports.asOf')} value={asOf} onChange={(value) => setAsOf(value || today)} />
            <button type="button" className={asOf === today ? 'acc-chip acc-chip--on' : 'acc-chip'} onClick={() => setAsOf(today)}>
              {t('reports.today')}
            </button>
            <button type="button" className={asOf === lastMonthEnd ? 'acc-chip acc-chip--on' : 'acc-chip'} onClick={() => setAsOf(lastMonthEnd)}>
              {t('reports.endOfLastMonth')}
            </button>
          </div>
        )}
        <span className="acc-footer-fill" />
        <button type="button" className="button button--secondary button--sm" disabled={exporting !== null} onClick={() => void exportWith('print')}>
          <Printer size={14} aria-hidden="true" />
          {exporting === 'print' ? t('reports.preparing') : t('reports.print')}
        </button>
        <button type="button" className="button button--secondary button--sm" disabled={exporting !== null} onClick={() => void exportWith('csv')}>
          <FileSpreadsheet size={14} aria-hidden="true" />
          {exporting === 'csv' ? t('reports.preparing') : t('reports.csv')}
        </button>
        <button type="button" className="button button--primary button--sm" disabled={exporting !== null} onClick={() => setPreviewing(true)}>
          <Download size={14} aria-hidden="true" />
          {t('reports.downloadPdf')}
        </button>
      </div>
      <p className="acc-muted acc-intro">{t(report === 'pl' ? 'reports.introPl' : 'reports.introBs')}</p>
      {data.status === 'loading' ? (
        <LoadingSkeleton rows={6} label={t('reports.loading')} />
      ) : (
        <StatementPanel statement={statement} storeName={store.name} balanced={report === 'bs' ? bs.balanced : undefined} stale={stale} onDrill={drill} onLoadLatest={() => void data.refresh()} />
      )}
      {previewing && (
        <PdfPreviewDialog
          title={statement.title}
          subtitle={t('reports.previewSubtitle', { store: store.name })}
          filename={statementFileName(statement, store.name, 'pdf')}
          build={() => statementPdf(statement, store)}
          onClose={() => setPreviewing(false)}
          onDownloaded={() => onNotice(t('reports.pdfDownloaded', { title: statement.title }))}
        />
      )}
    </div>
  );
}
