// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { DEMO_AUDIT_TRAIL } from './DEMO_AUDIT_TRAIL';
import { appendOlderEvents, filterTrail, trailActions, trailPage } from './filterTrail';
import { movementChangeOf } from './movementChangeOf';
import { movementSeverity } from './movementSeverity';
import { trailEventFromWire } from './trailEventFromWire';
import type { StockMovement } from './StockMovement';
import type { TrailEvent } from './TrailEvent';

afterEach(() => setModuleLanguage('en'));

const movement = (over: Partial<StockMovement> = {}): StockMovement => ({
  seq: 41,
  reason: 'sale',
  delta: -1,
  quantity_before: 9,
  quantity_after: 8,
  total_after: 20,
  reorder_point: 5,
  product_name: 'Impact Driver',
  sku: 'QMH-1042',
  location_name: 'Harbor Main Store',
  reference_label: 'INV-2026-0152',
  actor_name: 'Sam Staff',
  actor: null,
  note: null,
  created_at: '2026-09-29 10:00:00',
  ...over,
});

describe('movementSeverity', () => {
  it.each<{ title: string; over: Partial<StockMovement>; severity: string }>([
    { title: 'a sale to 0 is Critical even with reorder point 5', over: { quantity_before: 1, quantity_after: 0 }, severity: 'Critical' },
    { title: 'from 6 to 5 with reorder point 5 is a Warning', over: { quantity_before: 6, quantity_after: 5 }, severity: 'Warning' },
    { title: 'from 5 to 4 is Normal: it was already at the reorder point', over: { quantity_before: 5, quantity_after: 4 }, severity: 'Normal' },
    { title: 'no reorder point reads as 0', over: { quantity_before: 2, quantity_after: 1, reorder_point: null }, severity: 'Normal' },
    { title: 'an adjustment that raises stock', over: { reason: 'adjustment', delta: 3, quantity_before: 2, quantity_after: 5 }, severity: 'Adjustment' },
    { title: 'an adjustment to 0', over: { reason: 'adjustment', quantity_before: 1, quantity_after: 0 }, severity: 'Critical' },
    { title: 'a deleted return', over: { reason: 'return_voided', quantity_before: 9, quantity_after: 8 }, severity: 'Adjustment' },
  ])('$title', ({ over, severity }) => {
    expect(movementSeverity(movement(over))).toBe(severity);
  });
});

describe('trailEventFromWire', () => {
  it('maps a sale with its document', () => {
    expect(trailEventFromWire(movement())).toEqual({
      id: 'MOV-41',
      timestamp: '2026-09-29T10:00:00Z',
      product: 'Impact Driver',
      sku: 'QMH-1042',
      action: 'Stock decrease',
      eventType: 'Sold on INV-2026-0152',
      previousValue: '9',
      newValue: '8',
      performedBy: 'Sam Staff',
      severity: 'Normal',
      location: 'Harbor Main Store',
      detail: 'Sam Staff · INV-2026-0152',
      changes: [
        { field: 'Stock on hand', previous: '9 units', next: '8 units (-1)' },
        { field: 'Total across locations', previous: '—', next: '20 units' },
        { field: 'Document', previous: '—', next: 'INV-2026-0152' },
      ],
    });
  });

  it.each<{ title: string; over: Partial<StockMovement>; expected: Partial<TrailEvent> }>([
    { title: 'no reference, actor name or actor: System', over: { reference_label: null, actor_name: null, reason: 'sale_cancelled', delta: 1, quantity_after: 10 }, expected: { performedBy: 'System', detail: 'System', eventType: 'Invoice cancelled', action: 'Stock increase' } },
    { title: 'an API key without a name', over: { actor_name: null, actor: { key: 'k-1' } }, expected: { performedBy: 'API key' } },
    { title: 'a transfer in with its reference', over: { reason: 'transfer_in', delta: 2, quantity_after: 11 }, expected: { action: 'Transfer in', eventType: 'Transfer INV-2026-0152' } },
    { title: 'an unlisted reason that adds stock', over: { reason: 'found_on_shelf', delta: 1, quantity_after: 10 }, expected: { action: 'Stock increase', eventType: 'found_on_shelf' } },
  ])('$title', ({ over, expected }) => {
    expect(trailEventFromWire(movement(over))).toMatchObject(expected);
  });

  it.each<{ delta: number; before: number; after: number; next: string }>([
    { delta: 0, before: 4, after: 4, next: '4 units (0)' },
    { delta: 3, before: 1, after: 4, next: '4 units (+3)' },
    { delta: 1, before: 0, after: 1, next: '1 unit (+1)' },
  ])('prints a delta of $delta as $next', ({ delta, before, after, next }) => {
    expect(trailEventFromWire(movement({ delta, quantity_before: before, quantity_after: after })).changes[0].next).toBe(next);
  });

  it('adds the note and follows the language of the moment', () => {
    setModuleLanguage('es');
    const event = trailEventFromWire(movement({ note: 'Recount', reason: 'return', delta: 1, quantity_after: 10 }));
    expect(event.action).toBe('Aumento de inventario');
    expect(event.eventType).toBe('Devolución de cliente INV-2026-0152');
    expect(event.changes.map((change) => change.field)).toEqual(['Inventario disponible', 'Total en todas las ubicaciones', 'Documento', 'Nota']);
    expect(event.changes[0].previous).toBe('9 unidades');
  });
});

describe('movementChangeOf', () => {
  it.each<{ previous: string; next: string; view: ReturnType<typeof movementChangeOf> }>([
    { previous: 'On hand: 3', next: 'Limit: 05', view: { kind: 'text', previous: 'On hand: 3', next: 'Limit: 05' } },
    { previous: '7', next: 'On hand: 9', view: { kind: 'number', direction: 'up', before: 7, after: 9, delta: 2, deltaText: '(+2)' } },
    { previous: ' On hand:  15 ', next: 'On hand: 11', view: { kind: 'number', direction: 'down', before: 15, after: 11, delta: 4, deltaText: '(\u22124)' } },
    { previous: 'On hand: 4', next: '4', view: { kind: 'number', direction: 'none', before: 4, after: 4, delta: 0, deltaText: '(0)' } },
    { previous: '—', next: 'On hand: 12', view: { kind: 'text', previous: '—', next: 'On hand: 12' } },
    { previous: '-2', next: '3', view: { kind: 'text', previous: '-2', next: '3' } },
  ])('$previous → $next', ({ previous, next, view }) => {
    expect(movementChangeOf(previous, next)).toEqual(view);
  });
});

describe('filtering and paging the loaded events', () => {
  const many = Array.from({ length: 26 }, (_, i) => ({ ...DEMO_AUDIT_TRAIL[i % 14], id: `E-${i + 1}`, action: i < 3 ? 'Rare' : 'Common' }));
  const all = { search: '', severity: 'All', action: 'All' } as const;

  it('shows the 26th event alone on page 2, and page 1 once the filter leaves 3', () => {
    expect(trailPage(many, 2)).toMatchObject({ page: 2, pageCount: 2, from: 26, to: 26, rows: [{ id: 'E-26' }] });
    const narrowed = filterTrail(many, { ...all, action: 'Rare' });
    expect(trailPage(narrowed, 2)).toMatchObject({ page: 1, pageCount: 1, from: 1, to: 3 });
    expect(trailPage([], 1)).toMatchObject({ page: 1, pageCount: 1, from: 0, to: 0 });
  });

  it.each<{ title: string; filters: Parameters<typeof filterTrail>[1]; ids: string[] }>([
    { title: 'search over the texts, trimmed and in any case', filters: { ...all, search: '  TOOL CABINET ' }, ids: ['AUD-1042', 'AUD-1035'] },
    { title: 'search by the detail', filters: { ...all, search: 'receiving clerk' }, ids: ['AUD-1044', 'AUD-1042', 'AUD-1037'] },
    { title: 'severity', filters: { ...all, severity: 'Critical' }, ids: ['AUD-1046'] },
    { title: 'action with severity', filters: { ...all, action: 'Manual adjustment', severity: 'Warning' }, ids: ['AUD-1037'] },
  ])('$title', ({ filters, ids }) => {
    expect(filterTrail(DEMO_AUDIT_TRAIL, filters).map((event) => event.id)).toEqual(ids);
  });

  it.each<{ title: string; times: string[]; ids: string[] }>([
    { title: 'a movement recorded late', times: ['2026-11-28T10:00:00Z', '2026-11-22T10:00:00Z', '2026-12-15T10:00:00Z'], ids: ['MOV-47', 'MOV-49', 'MOV-48'] },
    { title: 'times in order already', times: ['2026-12-15T10:00:00Z', '2026-11-28T10:00:00Z', '2026-11-22T10:00:00Z'], ids: ['MOV-49', 'MOV-48', 'MOV-47'] },
    { title: 'equal times in load order', times: ['2026-12-01T10:00:00Z', '2026-12-01T10:00:00Z', '2026-12-02T10:00:00Z'], ids: ['MOV-47', 'MOV-49', 'MOV-48'] },
    { title: 'an unreadable time last', times: ['later', '2026-11-22T10:00:00Z', '2026-12-15T10:00:00Z'], ids: ['MOV-47', 'MOV-48', 'MOV-49'] },
  ])('orders the rows newest first by time: $title', ({ times, ids }) => {
    const loaded = times.map((timestamp, index) => ({ ...DEMO_AUDIT_TRAIL[index], id: `MOV-${49 - index}`, timestamp }));
    expect(filterTrail(loaded, all).map((event) => event.id)).toEqual(ids);
  });

  it('lists actions by first appearance and never loads an id twice', () => {
    expect(trailActions(DEMO_AUDIT_TRAIL).slice(0, 3)).toEqual(['Stock decrease', 'Low stock alert', 'Manual adjustment']);
    const appended = appendOlderEvents(DEMO_AUDIT_TRAIL.slice(0, 5), DEMO_AUDIT_TRAIL.slice(3, 8));
    expect(appended.map((event) => event.id)).toEqual(DEMO_AUDIT_TRAIL.slice(0, 8).map((event) => event.id));
  });

  it('holds the sample trail to its shape', () => {
    const count = (field: 'severity' | 'action', value: string) => DEMO_AUDIT_TRAIL.filter((event) => event[field] === value).length;
    expect([count('severity', 'Normal'), count('severity', 'Warning'), count('severity', 'Adjustment'), count('severity', 'Critical')]).toEqual([6, 3, 4, 1]);
    expect(new Set(DEMO_AUDIT_TRAIL.map((event) => event.sku)).size).toBe(7);
    expect(DEMO_AUDIT_TRAIL[0].timestamp.startsWith('2026-09-29')).toBe(true);
  });
});
