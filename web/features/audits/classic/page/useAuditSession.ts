import { useCallback, useRef, useState } from 'react';
import { applyScanToSummary, moveAuditUnit } from '../rules/classicAuditRules';
import {
  EMPTY_AUDIT_SUMMARY,
  type AuditDetail,
  type AuditHistoryRow,
  type AuditSummary,
  type AuditUnitLists,
  type ScanOutcome,
} from '../rules/classicAuditTypes';
import { classicAuditRequests, type CloseAnswer } from './classicAuditRequests';

const NO_UNITS: AuditUnitLists = { verified: [], missing: [], unaccounted: [] };

const summaryOfRow = (row: AuditHistoryRow): AuditSummary => ({
  ...EMPTY_AUDIT_SUMMARY,
  expected_total: row.expected_total,
  verified_count: row.verified_count,
  missing_count: row.missing_count,
  unaccounted_count: row.unaccounted_count,
});

/** One open audit: its detail, its unit lists and summary (also in refs, so callbacks read the latest). */
export function useAuditSession() {
  const [row, setRow] = useState<AuditHistoryRow | null>(null);
  const [detail, setDetail] = useState<AuditDetail | null>(null);
  const [detailLoading, setDetailLoading] = useState(false);
  const [detailError, setDetailError] = useState<string | null>(null);
  const [lists, setLists] = useState<AuditUnitLists>(NO_UNITS);
  const [summary, setSummary] = useState<AuditSummary>(EMPTY_AUDIT_SUMMARY);
  const listsRef = useRef(lists);
  const summaryRef = useRef(summary);
  const selectedRef = useRef<string | null>(null);
  // Only the newest detail request may change the page.
  const loadSequence = useRef(0);

  const replaceLists = useCallback((next: AuditUnitLists) => {
    listsRef.current = next;
    setLists(next);
  }, []);
  const replaceSummary = useCallback((next: AuditSummary) => {
    summaryRef.current = next;
    setSummary(next);
  }, []);

  const loadDetail = useCallback(async () => {
    const auditId = selectedRef.current;
    if (!auditId) return;
    const sequence = ++loadSequence.current;
    setDetailLoading(true);
    setDetailError(null);
    try {
      const loaded = await classicAuditRequests.detail(auditId);
      if (sequence !== loadSequence.current) return;
      setDetail(loaded);
      replaceLists({ verified: loaded.verified ?? [], missing: loaded.missing ?? [], unaccounted: loaded.unaccounted ?? [] });
      replaceSummary(loaded.summary ?? EMPTY_AUDIT_SUMMARY);
    } catch {
      if (sequence === loadSequence.current) setDetailError('Could not load live progress. Please try again.');
    } finally {
      if (sequence === loadSequence.current) setDetailLoading(false);
    }
  }, [replaceLists, replaceSummary]);

  const open = (opened: AuditHistoryRow) => {
    selectedRef.current = opened.audit_id;
    setRow(opened);
    setDetail(null);
    replaceLists(NO_UNITS);
    replaceSummary(summaryOfRow(opened));
    void loadDetail();
  };

  const close = () => {
    selectedRef.current = null;
    loadSequence.current++;
    setRow(null);
    setDetail(null);
    setDetailError(null);
    setDetailLoading(false);
    replaceLists(NO_UNITS);
    replaceSummary(EMPTY_AUDIT_SUMMARY);
  };

  const handleOutcome = useCallback(
    (outcome: ScanOutcome) => {
      const current = listsRef.current;
      const serial = outcome.store_serial || outcome.code;
      const wasMissing = current.missing.some((unit) => unit.store_serial === serial);
      const next = applyScanToSummary(summaryRef.current, outcome.outcome, wasMissing);
      if (!next) {
        void loadDetail();
        return;
      }
      replaceSummary(next);
      if (outcome.outcome !== 'verified' || !outcome.store_serial) return;
      const unit = [...current.missing, ...current.unaccounted, ...current.verified].find((one) => one.store_serial === outcome.store_serial);
      if (!unit) return;
      replaceLists(
        moveAuditUnit(current, {
          ...unit,
          classification: 'verified',
          marked_missing: false,
          marked_at: null,
          marked_by: null,
          scanned_at: outcome.scanned_at ?? unit.scanned_at,
        }),
      );
    },
    [loadDetail, replaceLists, replaceSummary],
  );

  const applyClose = (answer: CloseAnswer) => {
    const closedSummary = answer.summary ?? summaryRef.current;
    const status = (current: string) => answer.status ?? current;
    setDetail((current) => current && { ...current, status: status(current.status), completed_at: answer.completed_at ?? null, summary: closedSummary });
    setRow((current) => current && { ...current, status: status(current.status), completed_at: answer.completed_at ?? null });
    replaceSummary(closedSummary);
  };

  const status = detail?.status ?? row?.status ?? null;
  return {
    selectedId: row?.audit_id ?? null,
    row,
    detail,
    detailLoading,
    detailError,
    lists,
    summary,
    listsRef,
    summaryRef,
    isOpen: status === 'in_progress',
    status,
    open,
    close,
    loadDetail,
    handleOutcome,
    replaceLists,
    replaceSummary,
    applyClose,
  };
}

export type AuditSession = ReturnType<typeof useAuditSession>;
