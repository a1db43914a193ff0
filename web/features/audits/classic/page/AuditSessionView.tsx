import { Loader2 } from 'lucide-react';
import type { RefObject } from 'react';
import { ERROR_BOX, FOCUS_RING, DANGER_BUTTON, PRIMARY_BUTTON, SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import type { PageToasts } from '../../../../core/classic/PageToasts';
import { AuditProgressPanel } from './AuditProgressPanel';
import { AuditResultChart } from './AuditResultChart';
import { AuditScanBox } from './AuditScanBox';
import { AuditStatusBadge } from './AuditStatusBadge';
import { AuditSummaryCards } from './AuditSummaryCards';
import { AuditUnitTables } from './AuditUnitTables';
import { DataMismatchesTable } from './DataMismatchesTable';
import { UnexpectedScansTable } from './UnexpectedScansTable';
import type { useAuditClosing } from './useAuditClosing';
import type { AuditSession } from './useAuditSession';
import type { useUnitMarks } from './useUnitMarks';
import type { UnitFilters } from './useUnitFilters';

interface AuditSessionViewProps {
  session: AuditSession;
  marks: ReturnType<typeof useUnitMarks>;
  filters: UnitFilters;
  closing: ReturnType<typeof useAuditClosing>;
  toasts: PageToasts;
  pageRoot: RefObject<HTMLElement | null>;
  onBack: () => void;
}

function RetryBox({ text, onRetry, label }: { text: string; onRetry: () => void; label: string }) {
  return (
    <div role="alert" className={`${ERROR_BOX} flex items-center justify-between gap-3`}>
      <span>{text}</span>
      <button type="button" className={`${SECONDARY_BUTTON} ${FOCUS_RING}`} onClick={onRetry}>
        {label}
      </button>
    </div>
  );
}

export function AuditSessionView({ session, marks, filters, closing, toasts, pageRoot, onBack }: AuditSessionViewProps) {
  const { detail, selectedId } = session;
  const reload = () => void session.loadDetail();
  return (
    <div className="flex flex-col gap-6">
      <div>
        <button type="button" className={`${SECONDARY_BUTTON} ${FOCUS_RING}`} onClick={onBack}>
          Back to history
        </button>
      </div>
      <div className="flex flex-wrap items-center justify-between gap-3">
        <div className="flex items-center gap-3">
          <h2 className="text-xl font-bold text-primary-darkest">{detail?.audit_number || selectedId}</h2>
          <AuditStatusBadge status={session.status} />
        </div>
        <div className="flex flex-wrap gap-2">
          {session.isOpen && (
            <>
              <button type="button" className={`${PRIMARY_BUTTON} ${FOCUS_RING}`} disabled={closing.closing !== null} onClick={() => closing.requestClose('complete')}>
                Complete audit
              </button>
              <button type="button" className={`${DANGER_BUTTON} ${FOCUS_RING}`} disabled={closing.closing !== null} onClick={() => closing.requestClose('cancel')}>
                Cancel audit
              </button>
            </>
          )}
          <button
            type="button"
            className={`${SECONDARY_BUTTON} ${FOCUS_RING}`}
            onClick={() => selectedId && toasts.showError('Audit report export is not available yet.')}
          >
            Download CSV
          </button>
        </div>
      </div>
      {session.detailError && <RetryBox text={session.detailError} onRetry={reload} label="Retry" />}
      {session.detailLoading && !detail && (
        <div className="flex justify-center py-6">
          <Loader2 size={20} className="animate-spin text-slate-400" role="status" aria-label="Loading" />
        </div>
      )}
      <AuditProgressPanel session={session} />
      <AuditSummaryCards summary={session.summary} />
      <AuditResultChart summary={session.summary} />
      <p className="text-sm text-slate-600">Audits record what was counted. Inventory quantities are corrected in the Inventory section.</p>
      {session.isOpen && selectedId && (
        <AuditScanBox auditId={selectedId} pageRoot={pageRoot} onOutcome={session.handleOutcome} onUncertainScan={reload} />
      )}
      {marks.rowError && <RetryBox text={marks.rowError} onRetry={marks.reloadAfterError} label="Reload" />}
      <AuditUnitTables session={session} filters={filters} marks={marks} />
      <UnexpectedScansTable scans={detail?.unexpected ?? []} />
      <DataMismatchesTable rows={detail?.data_mismatches ?? []} />
    </div>
  );
}
