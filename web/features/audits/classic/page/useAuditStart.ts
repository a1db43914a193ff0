import { useRef, useState } from 'react';
import type { PageToasts } from '../../../../core/classic/PageToasts';
import type { AuditHistoryRow } from '../rules/classicAuditTypes';
import { classicAuditRequests, type StartedAudit } from './classicAuditRequests';
import { userErrorMessage } from './userErrorMessage';

export type AuditScope = 'all' | 'category';

const historyRowOf = (audit: StartedAudit): AuditHistoryRow => ({
  ...audit,
  expected_total: audit.summary?.expected_total ?? 0,
  verified_count: audit.summary?.verified_count ?? 0,
  missing_count: audit.summary?.missing_count ?? 0,
  unaccounted_count: audit.summary?.unaccounted_count ?? 0,
});

/** The start form; a started audit opens through `onStarted`. */
export function useAuditStart(toasts: PageToasts, onStarted: (row: AuditHistoryRow) => void) {
  const [scope, setScope] = useState<AuditScope>('all');
  const [category, setCategory] = useState('');
  const [starting, setStarting] = useState(false);
  const startingRef = useRef(false);
  const canStart = !starting && (scope === 'all' || category.trim() !== '');

  const start = async () => {
    if (startingRef.current || !canStart) return;
    startingRef.current = true;
    setStarting(true);
    try {
      const audit = await classicAuditRequests.start(scope, category);
      toasts.showSuccess(`Audit ${audit.audit_number || audit.audit_id} started.`);
      onStarted(historyRowOf(audit));
    } catch (failure) {
      toasts.showError(userErrorMessage(failure, 'Could not start the audit. Please try again.'));
    } finally {
      startingRef.current = false;
      setStarting(false);
    }
  };

  return { scope, setScope, category, setCategory, starting, canStart, start };
}
