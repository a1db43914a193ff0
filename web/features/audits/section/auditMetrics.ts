import { countProgress } from '../model/countProgress';
import type { CountSession } from '../model/CountSession';
import type { TrailEvent } from '../trail/TrailEvent';

const WEEK_MS = 7 * 24 * 60 * 60 * 1000;

export interface AuditMetrics {
  total: number;
  totalThisWeek: number;
  adjustments: number;
  adjustmentsThisWeek: number;
  lowStock: number;
  outOfStock: number;
  /** The id of the most recent completed count, if any. */
  lastCompleted: string | null;
  discrepancies: number;
  partial: boolean;
  loaded: number;
}

/** The four cards' figures from the loaded events, the trail's total and the counts in their current order. */
export function auditMetrics(events: readonly TrailEvent[], total: number, sessions: readonly CountSession[], now: Date): AuditMetrics {
  const since = now.getTime() - WEEK_MS;
  const thisWeek = (list: readonly TrailEvent[]) => list.filter((event) => new Date(event.timestamp).getTime() >= since).length;
  const adjustments = events.filter((event) => event.severity === 'Adjustment');
  const completed = sessions.find((session) => session.status === 'Completed');
  const progress = completed ? countProgress(completed) : null;
  return {
    total,
    totalThisWeek: thisWeek(events),
    adjustments: adjustments.length,
    adjustmentsThisWeek: thisWeek(adjustments),
    lowStock: events.filter((event) => event.severity === 'Warning' || event.severity === 'Critical').length,
    outOfStock: events.filter((event) => event.severity === 'Critical').length,
    lastCompleted: completed?.id ?? null,
    discrepancies: progress ? progress.discrepancies + progress.total - progress.counted : 0,
    partial: total > events.length,
    loaded: events.length,
  };
}
