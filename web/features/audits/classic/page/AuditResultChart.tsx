import { PANEL, PANEL_TITLE } from '../../../../core/classic/classicPageStyles';
import { pieSlicePath, reconcileAuditPercentages } from '../rules/classicAuditRules';
import type { AuditSummary } from '../rules/classicAuditTypes';
import { AUDIT_RESULT_SLICES } from './auditResultSlices';

export function AuditResultChart({ summary }: { summary: AuditSummary }) {
  const counts = AUDIT_RESULT_SLICES.map((slice) => slice.count(summary)) as [number, number, number];
  const expected = summary.expected_total;
  const { percentages, reconciled } = reconcileAuditPercentages(counts, expected);
  const sweeps = counts.map((count) => (expected > 0 ? (count / expected) * 360 : 0));
  const starts = sweeps.map((_, index) => sweeps.slice(0, index).reduce((sum, sweep) => sum + sweep, 0));
  const label = `Audit results. ${AUDIT_RESULT_SLICES.map((slice, index) => `${slice.label} ${counts[index]} units ${percentages[index].toFixed(1)}%`).join(', ')}.`;

  return (
    <section aria-labelledby="audit-chart-title" className={PANEL}>
      <h2 id="audit-chart-title" className={PANEL_TITLE}>
        Result breakdown
      </h2>
      <div className="mt-4 flex flex-wrap items-center gap-6">
        <svg viewBox="0 0 200 200" width="160" height="160" role="img" aria-label={label}>
          {AUDIT_RESULT_SLICES.map((slice, index) => (
            <path key={slice.label} d={pieSlicePath(starts[index], sweeps[index])} className={slice.fill} />
          ))}
        </svg>
        <ul className="flex flex-col gap-2 text-sm text-slate-700">
          {AUDIT_RESULT_SLICES.map((slice, index) => (
            <li key={slice.label} className="flex items-center gap-2">
              <span aria-hidden="true" className={`h-3 w-3 rounded-sm ${slice.swatch}`} />
              <span className="w-24">{slice.label}</span>
              <span className="w-12 text-right font-semibold">{counts[index]}</span>
              <span className="w-14 text-right text-slate-500">{percentages[index].toFixed(1)}%</span>
            </li>
          ))}
        </ul>
      </div>
      {expected <= 0 && <p className="mt-3 text-sm text-slate-500">No units in scope for this audit.</p>}
      {!reconciled && <p className="mt-3 text-sm text-red-600">Counts do not reconcile with the expected total.</p>}
    </section>
  );
}
