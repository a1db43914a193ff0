import { Download, LoaderCircle } from 'lucide-react';
import { useId, useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { ModalDialog } from '../../../core/ui/ModalDialog';
import { LOGO_URL } from '../../../core/suite/logoUrl';
import { generatedDate } from '../export/generatedDate';
import { reportSheetRows, sheetColumnCount } from '../export/reportSheetRows';
import { PRODUCT_NAME } from '../export/statisticsPdfDocument';
import { bodyRowsOf, type StatisticsReport } from '../export/StatisticsReport';
import { columnLetters } from '../export/xlsxWorkbook';
import type { ReportFormat } from './ExportMenu';
import { DialogHeader } from '../../../core/section/DialogHeader';

interface ReportPreviewDialogProps {
  report: StatisticsReport;
  format: ReportFormat;
  onClose: () => void;
  /** Resolves when the download has finished, whether it worked or not. */
  onDownload: () => Promise<void>;
}

/** The report as it will be written, with its download; stays open until closed. */
export function ReportPreviewDialog({ report, format, onClose, onDownload }: ReportPreviewDialogProps) {
  const { t } = useT('statistics');
  const titleId = useId();
  const [busy, setBusy] = useState(false);
  const download = async () => {
    setBusy(true);
    try {
      await onDownload();
    } finally {
      setBusy(false);
    }
  };
  return (
    <ModalDialog labelledBy={titleId} overlayClassName="stats-preview-overlay" className="stats-preview" onDismiss={onClose}>
      <DialogHeader
        className="stats-preview-bar"
        titleId={titleId}
        title={report.title}
        subtitle={<p>{format === 'pdf' ? t('preview.pdf') : t('preview.excel')}</p>}
        actions={
          <button type="button" className="button button--primary" disabled={busy} aria-busy={busy} onClick={() => void download()}>
            {busy ? <LoaderCircle size={15} className="stats-spin" aria-hidden="true" /> : <Download size={15} aria-hidden="true" />}
            {busy ? t('preview.preparing') : format === 'pdf' ? t('preview.downloadPdf') : t('preview.downloadExcel')}
          </button>
        }
        close={{ label: t('preview.close'), className: 'stats-icon-button', onClose }}
      />
      <div className="stats-preview-body">{format === 'pdf' ? <PdfPage report={report} /> : <SheetGrid report={report} />}</div>
    </ModalDialog>
  );
}

function PdfPage({ report }: { report: StatisticsReport }) {
  const { t } = useT('statistics');
  return (
    <article className="stats-preview-page">
      <div className="stats-preview-head">
        <div>
          <img src={LOGO_URL} alt={PRODUCT_NAME} className="stats-preview-logo" />
          <small>{t('export.brandTagline')}</small>
        </div>
        <div className="stats-preview-title">
          <strong>{report.title.toUpperCase()}</strong>
          <small>{report.subtitle}</small>
        </div>
      </div>
      <p className="stats-preview-generated">
        {t('export.generated')} <strong>{generatedDate()}</strong>
      </p>
      {report.sections.map((section) => {
        const [header] = section.rows;
        const body = bodyRowsOf(section);
        return (
          <section key={section.heading}>
            <h3>{section.heading}</h3>
            {body.length === 0 ? (
              <p className="stats-preview-empty">{section.empty}</p>
            ) : (
              <table>
                <thead>
                  <tr>
                    {header.map((cell, index) => (
                      <th key={index} scope="col">
                        {cell}
                      </th>
                    ))}
                  </tr>
                </thead>
                <tbody>
                  {body.map((row, rowIndex) => (
                    <tr key={rowIndex}>
                      {header.map((_, column) => (
                        <td key={column}>{row[column] ?? ''}</td>
                      ))}
                    </tr>
                  ))}
                </tbody>
              </table>
            )}
          </section>
        );
      })}
      <footer>{`${PRODUCT_NAME} · ${report.title}`}</footer>
    </article>
  );
}

function SheetGrid({ report }: { report: StatisticsReport }) {
  const { t } = useT('statistics');
  const rows = reportSheetRows(report);
  const columns = sheetColumnCount(rows);
  return (
    <table className="stats-sheet">
      <thead>
        <tr>
          <th scope="col" aria-label={t('preview.row')} />
          {Array.from({ length: columns }, (_, column) => (
            <th key={column} scope="col">
              {columnLetters(column + 1)}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {rows.map((row, index) => (
          <tr key={index} className={`stats-sheet-row--${row.style}`}>
            <th scope="row">{index + 1}</th>
            {row.style === 'header' || row.style === 'body' ? (
              Array.from({ length: columns }, (_, column) => <td key={column}>{row.cells[column] ?? ''}</td>)
            ) : (
              <td colSpan={columns}>{row.cells[0] ?? ''}</td>
            )}
          </tr>
        ))}
      </tbody>
    </table>
  );
}
