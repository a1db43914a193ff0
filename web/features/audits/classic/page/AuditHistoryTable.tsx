import { Loader2 } from 'lucide-react';
import { ERROR_BOX, FOCUS_RING, SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { PANEL, PANEL_TITLE } from '../../../../core/classic/classicPageStyles';
import type { AuditHistoryRow } from '../rules/classicAuditTypes';
import { auditScopeLabel } from './auditScopeLabel';
import { CELL, FIXED_CELL, MUTED_NOTE, ROW } from './auditPageStyles';
import { AuditTable } from './AuditTable';
import { AuditPager } from './AuditPager';
import { AuditStatusBadge } from './AuditStatusBadge';
import { AuditStamp } from './AuditStamp';
import type { useAuditHistory } from './useAuditHistory';

const HEADINGS = ['Audit number', 'Status', 'Scope', 'Started', 'Completed', 'Created by', 'Expected', 'Verified', 'Missing', 'Unaccounted'];

interface AuditHistoryTableProps {
  history: ReturnType<typeof useAuditHistory>;
  onOpen: (row: AuditHistoryRow) => void;
}

export function AuditHistoryTable({ history, onOpen }: AuditHistoryTableProps) {
  return (
    <section aria-labelledby="audit-history-title" className={PANEL}>
      <h2 id="audit-history-title" className={PANEL_TITLE}>
        Audit history
      </h2>
      {history.error && (
        <div role="alert" className={`${ERROR_BOX} mt-4 flex items-center justify-between gap-3`}>
          <span>{history.error}</span>
          <button type="button" className={`${SECONDARY_BUTTON} ${FOCUS_RING}`} onClick={history.reload}>
            Retry
          </button>
        </div>
      )}
      {history.loading && !history.loaded ? (
        <div className="flex justify-center py-8">
          <Loader2 size={20} className="animate-spin text-slate-400" role="status" aria-label="Loading" />
        </div>
      ) : (
        <>
          {history.rows.length === 0 && !history.error ? (
            <p className={`${MUTED_NOTE} mt-4`}>No audits yet. Start your first audit to see results here.</p>
          ) : (
            <AuditTable headings={HEADINGS}>
              {history.rows.map((row) => {
                const number = row.audit_number || row.audit_id;
                return (
                  <tr key={row.audit_id} className={ROW}>
                    <td className={FIXED_CELL}>
                      <button
                        type="button"
                        className={`font-medium text-accent-teal underline-offset-2 hover:underline ${FOCUS_RING}`}
                        aria-label={`View audit ${number}`}
                        onClick={() => onOpen(row)}
                      >
                        {number}
                      </button>
                    </td>
                    <td className={FIXED_CELL}>
                      <AuditStatusBadge status={row.status} />
                    </td>
                    <td className={CELL}>{auditScopeLabel(row.scope, row.category)}</td>
                    <td className={CELL}>
                      <AuditStamp value={row.started_at} />
                    </td>
                    <td className={CELL}>
                      <AuditStamp value={row.completed_at} />
                    </td>
                    <td className={`${CELL} [overflow-wrap:anywhere]`}>{row.created_by || '—'}</td>
                    <td className={FIXED_CELL}>{row.expected_total ?? 0}</td>
                    <td className={FIXED_CELL}>{row.verified_count ?? 0}</td>
                    <td className={FIXED_CELL}>{row.missing_count ?? 0}</td>
                    <td className={FIXED_CELL}>{row.unaccounted_count ?? 0}</td>
                  </tr>
                );
              })}
            </AuditTable>
          )}
          <AuditPager
            pageIndex={history.pageIndex}
            canPrev={history.pageIndex > 0 && !history.loading}
            canNext={history.hasNext && !history.loading}
            onPrev={history.prev}
            onNext={history.next}
          />
        </>
      )}
    </section>
  );
}
