import { PANEL } from '../../../../core/classic/classicPageStyles';
import { toNearestTenth } from '../rules/classicAuditRules';
import type { AuditSummary } from '../rules/classicAuditTypes';
import { auditScopeLabel } from './auditScopeLabel';
import { auditStatusLabel } from './auditStatusLabel';
import { displayStamp } from './displayStamp';
import type { AuditSession } from './useAuditSession';

function completion(summary: AuditSummary): string {
  if (summary.expected_total <= 0) return 'No units in scope';
  const share = `${toNearestTenth((summary.verified_count / summary.expected_total) * 100).toFixed(1)}%`;
  return summary.verified_count === 0 ? `${share} Not started` : share;
}

export function AuditProgressPanel({ session }: { session: AuditSession }) {
  const { detail, row, summary } = session;
  const facts: Array<[string, string]> = [
    ['Audit number', detail?.audit_number || session.selectedId || '—'],
    ['Scope', auditScopeLabel(detail?.scope ?? row?.scope, detail?.category ?? row?.category)],
    ['Status', auditStatusLabel(session.status)],
    ['Started', displayStamp(detail?.started_at ?? row?.started_at)],
    ['Completion', completion(summary)],
  ];
  return (
    <section aria-label="Audit progress" className={PANEL}>
      <dl className="grid grid-cols-2 gap-4 sm:grid-cols-5">
        {facts.map(([label, value]) => (
          <div key={label}>
            <dt className="text-xs font-medium uppercase text-slate-500">{label}</dt>
            <dd className="mt-1 text-sm font-semibold text-slate-800">{value}</dd>
          </div>
        ))}
      </dl>
    </section>
  );
}
