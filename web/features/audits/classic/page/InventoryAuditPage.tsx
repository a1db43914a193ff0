import { useRef } from 'react';
import { ConfirmDialog } from '../../../../core/classic/ConfirmDialog';
import { ToastList } from '../../../../core/errors/ToastList';
import { useToasts } from '../../../../core/errors/useToasts';
import type { AuditHistoryRow } from '../rules/classicAuditTypes';
import { AuditHistoryTable } from './AuditHistoryTable';
import { AuditPageHeader } from './AuditPageHeader';
import { AuditSessionView } from './AuditSessionView';
import { AuditStartForm } from './AuditStartForm';
import { closeConfirmation } from './closeConfirmation';
import { useAuditClosing } from './useAuditClosing';
import { useAuditHistory } from './useAuditHistory';
import { useAuditSession } from './useAuditSession';
import { useAuditStart } from './useAuditStart';
import { useUnitFilters } from './useUnitFilters';
import { useUnitMarks } from './useUnitMarks';

/** The older audit page: the history with a start form, or one audit counted serial by serial. */
export function InventoryAuditPage() {
  const toasts = useToasts();
  const root = useRef<HTMLDivElement>(null);
  const history = useAuditHistory();
  const session = useAuditSession();
  const marks = useUnitMarks(session);
  const filters = useUnitFilters();
  const closing = useAuditClosing(session, toasts);

  const openAudit = (row: AuditHistoryRow) => {
    marks.reset();
    filters.reset();
    session.open(row);
  };
  const start = useAuditStart(toasts, openAudit);

  const backToHistory = () => {
    session.close();
    marks.reset();
    history.reload();
  };

  const asked = closing.awaitingConfirmation ? closeConfirmation(closing.awaitingConfirmation, session.summary.unaccounted_count) : null;
  return (
    <div ref={root} className="flex flex-col gap-6">
      <ToastList toasts={toasts.toasts} onDismiss={toasts.dismiss} />
      <AuditPageHeader toasts={toasts} />
      {session.selectedId ? (
        <AuditSessionView session={session} marks={marks} filters={filters} closing={closing} toasts={toasts} pageRoot={root} onBack={backToHistory} />
      ) : (
        <>
          <AuditStartForm form={start} />
          <AuditHistoryTable history={history} onOpen={openAudit} />
        </>
      )}
      <ConfirmDialog
        isOpen={asked !== null}
        title={asked?.title ?? ''}
        message={asked?.message ?? ''}
        confirmLabel={asked?.confirmLabel}
        cancelLabel="Keep counting"
        variant="danger"
        onConfirm={closing.confirm}
        onCancel={closing.dismiss}
      />
    </div>
  );
}
