import { formatStampET } from '../../../../core/dates/formatStampET';
import type { AuditSummary, AuditUnit, AuditUnitLists, ScanOutcome } from './classicAuditTypes';

/** The summary after one scan, or null when a count would fall below 0 and the detail must be loaded again. */
export function applyScanToSummary(summary: AuditSummary, outcome: ScanOutcome['outcome'], wasMissing: boolean): AuditSummary | null {
  if (outcome === 'duplicate') return summary;
  if (outcome !== 'verified') return { ...summary, unexpected_count: summary.unexpected_count + 1 };
  const next = {
    ...summary,
    verified_count: summary.verified_count + 1,
    missing_count: summary.missing_count - (wasMissing ? 1 : 0),
    unaccounted_count: summary.unaccounted_count - (wasMissing ? 0 : 1),
  };
  return next.missing_count < 0 || next.unaccounted_count < 0 ? null : next;
}

export interface ScanStatus {
  tone: 'success' | 'info' | 'error';
  text: string;
}

export function scanOutcomeMessage(outcome: ScanOutcome): ScanStatus {
  const product = outcome.product_name?.trim() || outcome.sku || '';
  const serial = outcome.store_serial || outcome.code;
  const named = product ? `${product} — ${serial}` : serial;
  if (outcome.outcome === 'verified') return { tone: 'success', text: named };
  if (outcome.outcome === 'duplicate') {
    const at = outcome.scanned_at ? ` at ${formatStampET(outcome.scanned_at)}` : '';
    return { tone: 'info', text: `Already scanned — ${named}${at}` };
  }
  return { tone: 'error', text: `${outcome.code} — Not in inventory` };
}

/** Every unit of the serial taken out of the three lists, and the unit put in the one of its classification. */
export function moveAuditUnit(lists: AuditUnitLists, unit: AuditUnit): AuditUnitLists {
  const without = (list: AuditUnit[]) => list.filter((other) => other.store_serial !== unit.store_serial);
  const next: AuditUnitLists = { verified: without(lists.verified), missing: without(lists.missing), unaccounted: without(lists.unaccounted) };
  if (unit.classification === 'verified' || unit.classification === 'missing' || unit.classification === 'unaccounted')
    next[unit.classification] = [...next[unit.classification], unit];
  return next;
}

export const toNearestTenth = (value: number): number => Math.round((value + Number.EPSILON) * 10) / 10;

export interface ReconciledPercentages {
  percentages: [number, number, number];
  reconciled: boolean;
}

/** Shares of verified, missing and unaccounted to a tenth; when the counts add up, the largest takes the rounding rest. */
export function reconcileAuditPercentages(counts: [number, number, number], expected: number): ReconciledPercentages {
  if (expected <= 0) return { percentages: [0, 0, 0], reconciled: true };
  const percentages = counts.map((count) => toNearestTenth((count / expected) * 100)) as [number, number, number];
  if (counts[0] + counts[1] + counts[2] !== expected) return { percentages, reconciled: false };
  const sum = toNearestTenth(percentages[0] + percentages[1] + percentages[2]);
  if (sum === 100) return { percentages, reconciled: true };
  const largest = counts.indexOf(Math.max(...counts));
  percentages[largest] = toNearestTenth(percentages[largest] + (100 - sum));
  return { percentages, reconciled: true };
}

const CENTRE = 100;
const RADIUS = 90;
const point = (degrees: number): [number, number] => {
  const radians = (degrees * Math.PI) / 180;
  return [CENTRE + RADIUS * Math.sin(radians), CENTRE - RADIUS * Math.cos(radians)];
};

/** SVG path data of a slice from `start` sweeping `sweep` degrees clockwise from 12 o'clock. */
export function pieSlicePath(start: number, sweep: number): string {
  if (sweep <= 0) return `M ${CENTRE} ${CENTRE} Z`;
  if (sweep >= 360 - 1e-9) {
    const [topX, topY] = point(0);
    const [bottomX, bottomY] = point(180);
    return `M ${topX} ${topY} A ${RADIUS} ${RADIUS} 0 1 1 ${bottomX} ${bottomY} A ${RADIUS} ${RADIUS} 0 1 1 ${topX} ${topY} Z`;
  }
  const [fromX, fromY] = point(start);
  const [toX, toY] = point(start + sweep);
  return `M ${CENTRE} ${CENTRE} L ${fromX} ${fromY} A ${RADIUS} ${RADIUS} 0 ${sweep > 180 ? 1 : 0} 1 ${toX} ${toY} Z`;
}
