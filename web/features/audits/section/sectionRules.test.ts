// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { CountLine, CountSession } from '../model/CountSession';
import { DEMO_AUDIT_TRAIL } from '../trail/DEMO_AUDIT_TRAIL';
import { auditMetrics } from './auditMetrics';
import { sortCountSessions } from './sortCountSessions';

const line = (expectedQuantity: number, countedQuantity: number | null): CountLine => ({ sku: 'S', product: 'P', location: '', expectedQuantity, countedQuantity });
const session = (id: string, status: string, startedAt: string, lines: CountLine[] = []): CountSession => ({ id, storeId: id, scope: 'x', status, startedAt, completedAt: null, performedBy: '', lines });

describe('auditMetrics', () => {
  const now = new Date('2026-09-30T00:00:00');

  it('counts the week, adjustments and low stock over the sample trail', () => {
    expect(auditMetrics(DEMO_AUDIT_TRAIL, 14, [], now)).toMatchObject({
      total: 14,
      totalThisWeek: 9,
      adjustments: 4,
      adjustmentsThisWeek: 3,
      lowStock: 4,
      outOfStock: 1,
      partial: false,
      lastCompleted: null,
      discrepancies: 0,
    });
  });

  it('is partial when the service holds more than is loaded', () => {
    expect(auditMetrics(DEMO_AUDIT_TRAIL, 500, [], now)).toMatchObject({ partial: true, loaded: 14, total: 500 });
  });

  it('takes discrepancies and uncounted lines from the first completed count of the list', () => {
    const counts = [
      session('C-3', 'In progress', '2026-09-29', [line(1, null)]),
      session('C-2', 'Completed', '2026-09-20', [line(2, 1), line(3, 4), line(5, null), line(1, 1)]),
      session('C-1', 'Completed', '2026-09-25', [line(9, 0)]),
    ];
    expect(auditMetrics([], 0, counts, now)).toMatchObject({ lastCompleted: 'C-2', discrepancies: 3 });
  });
});

describe('sortCountSessions', () => {
  it('puts counts in progress first, then the newest', () => {
    const sorted = sortCountSessions([
      session('a', 'Completed', '2026-09-28'),
      session('b', 'Cancelled', '2026-09-29'),
      session('c', 'In progress', '2026-09-01'),
      session('d', 'Completed', '2026-09-10'),
    ]);
    expect(sorted.map((s) => s.id)).toEqual(['c', 'b', 'a', 'd']);
  });
});
