import { useState } from 'react';
import { moveAuditUnit } from '../rules/classicAuditRules';
import type { AuditUnit } from '../rules/classicAuditTypes';
import { classicAuditRequests } from './classicAuditRequests';
import type { AuditSession } from './useAuditSession';

/** Missing marks, shown at once and taken back when the service refuses them. */
export function useUnitMarks(session: AuditSession) {
  const [rowError, setRowError] = useState<string | null>(null);
  const [pendingSerial, setPendingSerial] = useState<string | null>(null);

  const markMissing = async (unit: AuditUnit) => {
    const auditId = session.selectedId;
    if (!auditId) return;
    setRowError(null);
    setPendingSerial(unit.store_serial);
    const before = session.listsRef.current;
    session.replaceLists(moveAuditUnit(before, { ...unit, classification: 'missing', marked_missing: true }));
    try {
      const answer = await classicAuditRequests.markMissing(auditId, unit);
      if (answer.unit) session.replaceLists(moveAuditUnit(session.listsRef.current, answer.unit));
      if (answer.summary) session.replaceSummary(answer.summary);
    } catch {
      session.replaceLists(before);
      setRowError('Could not update the unit. Please try again.');
    } finally {
      setPendingSerial(null);
    }
  };

  const undo = () => setRowError('Undoing a missing mark is not available yet.');

  const reloadAfterError = () => {
    setRowError(null);
    void session.loadDetail();
  };

  const reset = () => {
    setRowError(null);
    setPendingSerial(null);
  };

  return { rowError, pendingSerial, markMissing, undo, reloadAfterError, reset };
}
