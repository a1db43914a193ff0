import { Download } from 'lucide-react';
import { SERVER_CSV_REPORTS } from '../model/serverCsvReports';
import { CARD, CARD_TITLE } from '../page/classicAccountingLooks';
import { SERVER_REPORT_TEXTS } from './serverReportTexts';
import type { ServerReports } from './useServerReports';

export function ServerReportsCard({ reports }: { reports: ServerReports }) {
  return (
    <section className={CARD} aria-label="Reports">
      <h2 className={CARD_TITLE}>Reports</h2>
      <p className="mt-1 text-sm text-slate-600">Generate inventory and invoice CSV exports.</p>
      <div className="mt-4 flex flex-wrap gap-3">
        {SERVER_CSV_REPORTS.map((report) => {
          const texts = SERVER_REPORT_TEXTS[report.key];
          return (
            <button
              key={report.key}
              type="button"
              className={`inline-flex items-center gap-2 rounded-lg px-4 py-2 text-sm font-semibold text-white hover:opacity-90 disabled:cursor-not-allowed disabled:opacity-50 ${texts.tone}`}
              disabled={reports.running !== null}
              onClick={() => void reports.downloadServerReport(report)}
            >
              <Download size={16} aria-hidden="true" />
              {reports.running === report.key ? 'Downloading…' : texts.button}
            </button>
          );
        })}
      </div>
    </section>
  );
}
