// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { AuditCountEntry, AuditExpectedUnit, AuditRecord } from './AuditRecord';
import { countSessionFromWire } from './countSessionFromWire';
import { countProgress } from './countProgress';
import type { CountLine } from './CountSession';

const unit = (over: Partial<AuditExpectedUnit> = {}): AuditExpectedUnit => ({
  store_serial: 'SN-1',
  snapshot_product_id: 'p-1',
  snapshot_sku: 'QMH-1',
  snapshot_product_name: 'Meter',
  snapshot_category: 'Tools',
  scanned_at: null,
  missing_marked_at: null,
  ...over,
});

const entry = (over: Partial<AuditCountEntry> = {}): AuditCountEntry => ({
  tenant_inventory_id: 'p-9',
  snapshot_sku: 'QMH-9',
  snapshot_product_name: 'Gloves',
  snapshot_category: 'Safety',
  expected_quantity: 4,
  counted_quantity: null,
  ...over,
});

const record = (over: Partial<AuditRecord> = {}): AuditRecord => ({
  id: 'a-1',
  audit_number: 'AUD-0007',
  scope: 'category',
  category: 'Tools',
  status: 'in_progress',
  started_at: '2026-09-29 10:00:00',
  completed_at: null,
  created_by_name: 'Sam Staff',
  expected_units: [],
  ...over,
});

const SCANNED = '2026-09-29T10:05:00';
const MARKED = '2026-09-29T10:06:00';

describe('countSessionFromWire lines', () => {
  it.each<{ title: string; units: AuditExpectedUnit[]; counts?: AuditCountEntry[]; lines: Partial<CountLine>[] }>([
    {
      title: '3 units, 2 scanned and 1 missing: counted at 2',
      units: [unit({ scanned_at: SCANNED }), unit({ store_serial: 'SN-2', scanned_at: SCANNED }), unit({ store_serial: 'SN-3', missing_marked_at: MARKED })],
      lines: [{ mode: 'serial', expectedQuantity: 3, scanned: 2, missing: 1, countedQuantity: 2 }],
    },
    {
      title: 'the third unit neither scanned nor marked: uncounted',
      units: [unit({ scanned_at: SCANNED }), unit({ store_serial: 'SN-2', scanned_at: SCANNED }), unit({ store_serial: 'SN-3' })],
      lines: [{ expectedQuantity: 3, scanned: 2, missing: 0, countedQuantity: null }],
    },
    {
      title: 'a unit both scanned and marked counts as scanned',
      units: [unit({ scanned_at: SCANNED, missing_marked_at: MARKED })],
      lines: [{ scanned: 1, missing: 0, countedQuantity: 1 }],
    },
    {
      title: 'without product id the SKU keys the line, without SKU the serial names it',
      units: [unit({ snapshot_product_id: null }), unit({ snapshot_product_id: null, store_serial: 'SN-2' }), unit({ snapshot_product_id: null, snapshot_sku: null, snapshot_product_name: null, snapshot_category: null, store_serial: 'LOOSE-1' })],
      lines: [
        { sku: 'LOOSE-1', product: 'LOOSE-1', location: '', expectedQuantity: 1 },
        { sku: 'QMH-1', product: 'Meter', expectedQuantity: 2 },
      ],
    },
    {
      title: 'a count entry under a serial line’s key replaces it',
      units: [unit()],
      counts: [entry({ tenant_inventory_id: 'p-1', snapshot_product_name: 'Meter', expected_quantity: 5, counted_quantity: 4 })],
      lines: [{ productId: 'p-1', mode: 'quantity', expectedQuantity: 5, countedQuantity: 4 }],
    },
    {
      title: 'an entry without names reads "Product" and an empty SKU, and lines sort by product',
      units: [unit({ snapshot_product_name: 'Zinc primer' })],
      counts: [entry({ snapshot_sku: null, snapshot_product_name: null, snapshot_category: null })],
      lines: [
        { sku: '', product: 'Product', location: '', mode: 'quantity' },
        { product: 'Zinc primer', mode: 'serial' },
      ],
    },
  ])('$title', ({ units, counts, lines }) => {
    const session = countSessionFromWire(record({ expected_units: units, counts }));
    expect(session.lines).toHaveLength(lines.length);
    lines.forEach((line, i) => expect(session.lines[i]).toMatchObject(line));
  });

  it('keeps no productId on a line whose units name none', () => {
    expect(countSessionFromWire(record({ expected_units: [unit({ snapshot_product_id: null })] })).lines[0]).not.toHaveProperty('productId');
  });
});

describe('countSessionFromWire count fields', () => {
  it.each<{ title: string; over: Partial<AuditRecord>; expected: Record<string, unknown> }>([
    { title: 'a category count', over: {}, expected: { id: 'AUD-0007', storeId: 'a-1', scope: 'Tools', status: 'In progress', performedBy: 'Sam Staff', startedAt: '2026-09-29T10:00:00Z', completedAt: null } },
    { title: 'all products', over: { scope: 'all', category: null }, expected: { scope: 'All products' } },
    { title: 'a category without a name', over: { scope: 'category', category: null }, expected: { scope: 'Category' } },
    { title: 'completed', over: { status: 'completed', completed_at: '2026-09-29T11:00:00' }, expected: { status: 'Completed', completedAt: '2026-09-29T11:00:00Z' } },
    { title: 'cancelled without a creator', over: { status: 'cancelled', created_by_name: undefined }, expected: { status: 'Cancelled', performedBy: '' } },
    { title: 'another status stays as sent', over: { status: 'paused' }, expected: { status: 'paused' } },
  ])('$title', ({ over, expected }) => {
    expect(countSessionFromWire(record(over))).toMatchObject(expected);
  });
});

describe('countProgress', () => {
  const line = (expectedQuantity: number, countedQuantity: number | null): CountLine => ({ sku: 'S', product: 'P', location: '', expectedQuantity, countedQuantity });
  it.each<{ title: string; lines: CountLine[]; progress: ReturnType<typeof countProgress> }>([
    { title: 'no lines is never complete', lines: [], progress: { total: 0, counted: 0, discrepancies: 0, matches: 0, complete: false } },
    { title: 'one uncounted line', lines: [line(2, 2), line(3, null)], progress: { total: 2, counted: 1, discrepancies: 0, matches: 1, complete: false } },
    { title: 'all counted, one off', lines: [line(2, 2), line(3, 1), line(0, 0)], progress: { total: 3, counted: 3, discrepancies: 1, matches: 2, complete: true } },
  ])('$title', ({ lines, progress }) => {
    expect(countProgress({ lines })).toEqual(progress);
  });
});
