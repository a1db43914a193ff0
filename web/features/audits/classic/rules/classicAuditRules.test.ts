// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { applyScanToSummary, moveAuditUnit, pieSlicePath, reconcileAuditPercentages, scanOutcomeMessage } from './classicAuditRules';
import { EMPTY_AUDIT_SUMMARY, type AuditSummary, type AuditUnit, type ScanOutcome } from './classicAuditTypes';

const summary = (over: Partial<AuditSummary>): AuditSummary => ({ ...EMPTY_AUDIT_SUMMARY, expected_total: 3, ...over });

describe('applyScanToSummary', () => {
  it.each<{ title: string; before: Partial<AuditSummary>; outcome: string; wasMissing: boolean; after: Partial<AuditSummary> | null }>([
    { title: 'a verified unit from the missing list', before: { missing_count: 1, unaccounted_count: 2 }, outcome: 'verified', wasMissing: true, after: { verified_count: 1, missing_count: 0, unaccounted_count: 2 } },
    { title: 'a verified unit in no list lowers unaccounted', before: { unaccounted_count: 2 }, outcome: 'verified', wasMissing: false, after: { verified_count: 1, unaccounted_count: 1 } },
    { title: 'a duplicate leaves the summary', before: { verified_count: 1, unaccounted_count: 2 }, outcome: 'duplicate', wasMissing: false, after: { verified_count: 1, unaccounted_count: 2 } },
    { title: 'an unknown code is unexpected', before: {}, outcome: 'unexpected', wasMissing: false, after: { unexpected_count: 1 } },
    { title: 'below 0: load the detail again', before: { unaccounted_count: 0 }, outcome: 'verified', wasMissing: false, after: null },
  ])('$title', ({ before, outcome, wasMissing, after }) => {
    const result = applyScanToSummary(summary(before), outcome, wasMissing);
    expect(result).toEqual(after === null ? null : summary({ ...before, ...after }));
  });
});

describe('scanOutcomeMessage', () => {
  const outcome = (over: Partial<ScanOutcome>): ScanOutcome => ({ code: 'SN-1', outcome: 'verified', store_serial: 'SN-0001', sku: 'QMH-1', product_name: ' Meter ', scanned_at: null, ...over });
  it.each<{ title: string; over: Partial<ScanOutcome>; status: ReturnType<typeof scanOutcomeMessage> }>([
    { title: 'verified with its product', over: {}, status: { tone: 'success', text: 'Meter — SN-0001' } },
    { title: 'verified without a name uses the SKU', over: { product_name: '  ' }, status: { tone: 'success', text: 'QMH-1 — SN-0001' } },
    { title: 'verified with neither: the code', over: { product_name: null, sku: null, store_serial: null }, status: { tone: 'success', text: 'SN-1' } },
    { title: 'duplicate with its time', over: { outcome: 'duplicate', scanned_at: '2026-09-29T14:05:00Z' }, status: { tone: 'info', text: expect.stringMatching(/^Already scanned — Meter — SN-0001 at .+/) as unknown as string } },
    { title: 'duplicate without a time', over: { outcome: 'duplicate', product_name: null, sku: null }, status: { tone: 'info', text: 'Already scanned — SN-0001' } },
    { title: 'anything else', over: { outcome: 'unexpected' }, status: { tone: 'error', text: 'SN-1 — Not in inventory' } },
  ])('$title', ({ over, status }) => {
    expect(scanOutcomeMessage(outcome(over))).toEqual(status);
  });
});

describe('reconcileAuditPercentages', () => {
  it.each<{ counts: [number, number, number]; expected: number; result: ReturnType<typeof reconcileAuditPercentages> }>([
    { counts: [2, 1, 0], expected: 3, result: { percentages: [66.7, 33.3, 0], reconciled: true } },
    { counts: [1, 0, 0], expected: 3, result: { percentages: [33.3, 0, 0], reconciled: false } },
    { counts: [1, 1, 1], expected: 3, result: { percentages: [33.4, 33.3, 33.3], reconciled: true } },
    { counts: [0, 0, 0], expected: 0, result: { percentages: [0, 0, 0], reconciled: true } },
    { counts: [1, 2, 3], expected: 6, result: { percentages: [16.7, 33.3, 50], reconciled: true } },
  ])('$counts of $expected', ({ counts, expected, result }) => {
    expect(reconcileAuditPercentages(counts, expected)).toEqual(result);
  });
});

describe('pieSlicePath', () => {
  it.each<{ start: number; sweep: number; path: string }>([
    { start: 0, sweep: 0, path: 'M 100 100 Z' },
    { start: 0, sweep: 360, path: `M 100 10 A 90 90 0 1 1 ${100 + 90 * Math.sin(Math.PI)} 190 A 90 90 0 1 1 100 10 Z` },
    { start: 0, sweep: 90, path: 'M 100 100 L 100 10 A 90 90 0 0 1 190 100 Z' },
    { start: 90, sweep: 180, path: `M 100 100 L 190 100 A 90 90 0 0 1 ${100 + 90 * Math.sin(Math.PI * 1.5)} ${100 - 90 * Math.cos(Math.PI * 1.5)} Z` },
    { start: 0, sweep: 270, path: `M 100 100 L 100 10 A 90 90 0 1 1 ${100 + 90 * Math.sin(Math.PI * 1.5)} ${100 - 90 * Math.cos(Math.PI * 1.5)} Z` },
  ])('from $start sweeping $sweep', ({ start, sweep, path }) => {
    expect(pieSlicePath(start, sweep)).toBe(path);
  });
});

describe('moveAuditUnit', () => {
  const unit = (serial: string, classification: string): AuditUnit => ({ store_serial: serial, sku: 'S', product_name: 'P', category: '', price: 0, classification, marked_missing: false, scanned_at: null, scanned_by: null, marked_at: null, marked_by: null });
  it('takes every copy of the serial out and appends it to its classification', () => {
    const lists = { verified: [unit('A', 'verified')], missing: [unit('B', 'missing')], unaccounted: [unit('B', 'unaccounted'), unit('C', 'unaccounted')] };
    const moved = moveAuditUnit(lists, unit('B', 'verified'));
    expect(moved.verified.map((u) => u.store_serial)).toEqual(['A', 'B']);
    expect(moved.missing).toEqual([]);
    expect(moved.unaccounted.map((u) => u.store_serial)).toEqual(['C']);
    expect(moveAuditUnit(lists, unit('C', 'archived')).unaccounted.map((u) => u.store_serial)).toEqual(['B']);
  });
});
