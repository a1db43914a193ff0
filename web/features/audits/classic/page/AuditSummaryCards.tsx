import type { AuditSummary } from '../rules/classicAuditTypes';

const CARDS: Array<{ label: string; count: (summary: AuditSummary) => number; tone: string }> = [
  { label: 'Expected', count: (summary) => summary.expected_total, tone: 'text-slate-800' },
  { label: 'Verified', count: (summary) => summary.verified_count, tone: 'text-success-dark' },
  { label: 'Missing', count: (summary) => summary.missing_count, tone: 'text-error' },
  { label: 'Unaccounted', count: (summary) => summary.unaccounted_count, tone: 'text-slate-500' },
  { label: 'Unexpected', count: (summary) => summary.unexpected_count, tone: 'text-accent-teal' },
];

export function AuditSummaryCards({ summary }: { summary: AuditSummary }) {
  return (
    <ul aria-label="Audit summary" className="grid grid-cols-2 gap-3 sm:grid-cols-3 lg:grid-cols-5">
      {CARDS.map((card) => (
        <li key={card.label} aria-label={card.label} className="rounded-xl border border-slate-200 bg-white p-4 shadow-sm">
          <p className="text-xs font-medium uppercase text-slate-500">{card.label}</p>
          <p className={`mt-1 text-2xl font-bold ${card.tone}`}>{card.count(summary)}</p>
        </li>
      ))}
    </ul>
  );
}
