import { useCallback } from 'react';
import { translate } from '../../../core/i18n/translate';
import type { ShellToastKind } from '../../../core/suite/useShellToast';
import { downloadReportPdf, downloadReportXlsx } from '../export/downloadReport';
import type { StatisticsReport } from '../export/StatisticsReport';
import type { ReportFormat } from './ExportMenu';

/** Saves a report and says how it went; a cancelled save dialog says nothing. */
export function useReportDownload(show: (message: string, kind?: ShellToastKind) => void) {
  return useCallback(
    async (report: StatisticsReport, format: ReportFormat) => {
      try {
        const saved = format === 'pdf' ? await downloadReportPdf(report) : await downloadReportXlsx(report);
        if (saved === false) return;
        show(translate('statistics', format === 'pdf' ? 'toast.pdfDownloaded' : 'toast.excelDownloaded', { title: report.title }));
      } catch {
        show(translate('statistics', 'toast.downloadFailed', { title: report.title.toLowerCase() }), 'error');
      }
    },
    [show],
  );
}
