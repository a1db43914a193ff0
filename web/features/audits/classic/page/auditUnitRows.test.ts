// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { AuditUnit } from '../rules/classicAuditTypes';
import { filterAuditUnits, pageOfRows, sortAuditUnits } from './auditUnitRows';

const unit = (store_serial: string, fields: Partial<AuditUnit> = {}): AuditUnit => ({
  store_serial,
  sku: 'QMH-1',
  product_name: 'Drill',
  category: 'Tools',
  price: 10,
  classification: 'unaccounted',
  marked_missing: false,
  scanned_at: null,
  scanned_by: null,
  marked_at: null,
  marked_by: null,
  ...fields,
});

describe('the unit tables', () => {
  it.each([
    [120, 0, 50, 0, 3],
    [120, 1, 50, 1, 3],
    [120, 2, 20, 2, 3],
    [120, 7, 20, 2, 3],
    [120, -1, 50, 0, 3],
    [0, 3, 0, 0, 1],
  ])('%i rows at page index %i show %i rows of page %i of %i', (count, asked, shown, index, pages) => {
    const rows = Array.from({ length: count }, (_, i) => i);
    const page = pageOfRows(rows, asked);
    expect([page.rows.length, page.pageIndex, page.pageCount]).toEqual([shown, index, pages]);
    if (shown) expect(page.rows[0]).toBe(index * 50);
  });

  const units = [
    unit('SN-1', { sku: 'QMH-77', product_name: 'Laser Meter' }),
    unit('SN-2', { classification: 'missing', product_name: 'Cordless Drill' }),
    unit('sn-3', { classification: 'verified' }),
  ];
  it.each<[string, 'All' | 'Verified' | 'Missing' | 'Unaccounted', string[]]>([
    ['', 'All', ['SN-1', 'SN-2', 'sn-3']],
    ['  laser ', 'All', ['SN-1']],
    ['qmh-77', 'All', ['SN-1']],
    ['sn-', 'Missing', ['SN-2']],
    ['SN-3', 'Verified', ['sn-3']],
    ['drill', 'Unaccounted', []],
  ])('"%s" of %s keeps %j', (text, classification, serials) => {
    expect(filterAuditUnits(units, text, classification).map((kept) => kept.store_serial)).toEqual(serials);
  });

  it('sorts verified units by scan time then serial, a unit without a time first', () => {
    const sorted = sortAuditUnits('verified', [
      unit('B', { scanned_at: '2026-01-02T10:00:00Z' }),
      unit('A', { scanned_at: '2026-01-02T10:00:00Z' }),
      unit('C'),
      unit('D', { scanned_at: '2026-01-01T10:00:00Z' }),
    ]);
    expect(sorted.map((one) => one.store_serial)).toEqual(['C', 'D', 'A', 'B']);
  });
});
