import { ErrorBanner } from '../page/ErrorBanner';
import { ProfitLossReport } from './ProfitLossReport';
import { ServerReportsCard } from './ServerReportsCard';
import { TaxSummaryReport } from './TaxSummaryReport';
import type { ServerReports } from './useServerReports';

export type ReportChoice = 'profit-loss' | 'tax-summary';

const CHOICES: ReadonlyArray<[ReportChoice, string]> = [
  ['profit-loss', 'Profit & Loss'],
  ['tax-summary', 'Tax Summary'],
];

interface ReportsTabProps {
  choice: ReportChoice;
  onChoice: (choice: ReportChoice) => void;
  /** The page's, so a download outlives the tab. */
  serverReports: ServerReports;
}

export function ReportsTab({ choice, onChoice, serverReports }: ReportsTabProps) {
  return (
    <div className="flex flex-col gap-4">
      {serverReports.status && (
        <div className="rounded-lg border border-emerald-200 bg-emerald-50 px-4 py-3 text-sm text-emerald-800" role="status">
          <p className="font-semibold">{serverReports.status}</p>
          {serverReports.savedPath && <p className="mt-1 text-xs">{serverReports.savedPath}</p>}
        </div>
      )}
      <ErrorBanner text={serverReports.error} />
      <ServerReportsCard reports={serverReports} />
      <div className="flex gap-2" role="group" aria-label="Report">
        {CHOICES.map(([key, label]) => (
          <button
            key={key}
            type="button"
            aria-pressed={choice === key}
            className={`rounded-lg px-4 py-2 text-sm font-semibold ${choice === key ? 'bg-primary-darkest text-white' : 'bg-white text-slate-700 ring-1 ring-slate-300 hover:bg-slate-50'}`}
            onClick={() => onChoice(key)}
          >
            {label}
          </button>
        ))}
      </div>
      {choice === 'profit-loss' ? <ProfitLossReport /> : <TaxSummaryReport />}
    </div>
  );
}
