// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import type { TransitMovement } from '../model/TransitMovement';
import type { TransitProduct } from '../model/TransitProduct';
import { aBalance, REPAIR, WARRANTY } from '../testing/transitFixtures';
import { actorsOf, CLEAR_FILTERS, daysSince, historyRows, holdingRows, idleText, transitMetrics, type TransitFilters } from './transitSectionRules';

afterEach(() => setModuleLanguage('en'));

const NOW = Date.parse('2026-03-31T12:00:00Z');
const daysAgo = (days: number, hours = 0) => new Date(NOW - days * 86_400_000 - hours * 3_600_000).toISOString();
const PRODUCTS: TransitProduct[] = [
  { id: 'p1', name: 'Impact driver', sku: 'QMH-1042', category: 'Tools', available: 3 },
  { id: 'p2', name: 'All-terrain tire', sku: 'QMH-0884', category: 'Automotive', available: 0 },
];
const product = (id: string) => PRODUCTS.find((candidate) => candidate.id === id);
const movement = (id: string, source: string, destination: string, createdAt: string, actor: string | null = 'Ana'): TransitMovement => ({
  id, tenant_id: 't', tenant_inventory_id: 'p1', source, destination, quantity: 2, actor, serials: null, created_at: createdAt,
});
const filters = (overrides: Partial<TransitFilters>): TransitFilters => ({ ...CLEAR_FILTERS, ...overrides });

describe('idle texts', () => {
  it.each([
    { days: 0, text: 'Moved today' },
    { days: -1, text: 'Moved today' },
    { days: 1, text: 'Idle 1 day' },
    { days: 7, text: 'Idle 7 days' },
  ])('$days days read "$text"', ({ days, text }) => expect(idleText(days)).toBe(text));

  it('counts whole days, rounding down', () => {
    expect([daysSince(daysAgo(6, 23), NOW), daysSince(daysAgo(7), NOW), daysSince(new Date(NOW + 3_600_000).toISOString(), NOW)]).toEqual([6, 7, -1]);
  });

  it('reads Spanish', () => {
    setModuleLanguage('es');
    expect(idleText(3)).toBe('Sin movimiento hace 3 días');
  });
});

describe('holding rows', () => {
  const balances = [aBalance('p1', REPAIR.id, 2, daysAgo(30)), aBalance('p2', WARRANTY.id, 5, daysAgo(29, 23)), aBalance('gone', REPAIR.id, 1, daysAgo(1))];
  const ids = (rows: { id: string }[]) => rows.map((row) => row.id);

  it.each([
    { title: 'idle 30+ takes exactly 30 whole days', choice: filters({ age: '30' }), expected: ['bal-p1-loc-repair'] },
    { title: 'idle 7+', choice: filters({ age: '7', sort: 'oldest' }), expected: ['bal-p1-loc-repair', 'bal-p2-loc-warranty'] },
    { title: 'a location', choice: filters({ location: WARRANTY.id }), expected: ['bal-p2-loc-warranty'] },
    { title: 'a category', choice: filters({ category: 'Tools' }), expected: ['bal-p1-loc-repair'] },
    { title: 'the SKU in other case', choice: filters({ search: ' qmh-08 ' }), expected: ['bal-p2-loc-warranty'] },
    { title: 'an unloaded product by its id', choice: filters({ search: 'GONE' }), expected: ['bal-gone-loc-repair'] },
    { title: 'most units first', choice: filters({ sort: 'units' }), expected: ['bal-p2-loc-warranty', 'bal-p1-loc-repair', 'bal-gone-loc-repair'] },
    { title: 'by name, "Unknown product" among them', choice: filters({ sort: 'name' }), expected: ['bal-p2-loc-warranty', 'bal-p1-loc-repair', 'bal-gone-loc-repair'] },
    { title: 'most recent first', choice: filters({}), expected: ['bal-gone-loc-repair', 'bal-p2-loc-warranty', 'bal-p1-loc-repair'] },
  ])('$title', ({ choice, expected }) => expect(ids(holdingRows(balances, choice, product, NOW))).toEqual(expected));
});

describe('history rows and metrics', () => {
  const movements = [
    movement('m1', INVENTORY_ENDPOINT, REPAIR.id, daysAgo(30)),
    movement('m2', REPAIR.id, INVENTORY_ENDPOINT, daysAgo(29, 23), null),
    movement('m3', REPAIR.id, WARRANTY.id, daysAgo(2), 'Bo'),
    movement('m4', WARRANTY.id, INVENTORY_ENDPOINT, daysAgo(8)),
  ];
  const ids = (rows: { id: string }[]) => rows.map((row) => row.id);

  it.each([
    { title: 'last 30 days leaves out one exactly 30 days old', choice: filters({ period: '30' }), expected: ['m2', 'm3', 'm4'] },
    { title: 'a kind', choice: filters({ kind: 'to-inventory' }), expected: ['m2', 'm4'] },
    { title: 'a location at either end', choice: filters({ location: WARRANTY.id }), expected: ['m3', 'm4'] },
    { title: '"System" for no actor', choice: filters({ actor: 'System' }), expected: ['m2'] },
  ])('$title', ({ choice, expected }) => expect(ids(historyRows(movements, choice, product, NOW))).toEqual(expected));

  it('offers the actors in character-code order, null as System', () => {
    expect(actorsOf(movements)).toEqual(['Ana', 'Bo', 'System']);
  });

  it('counts from all records, back to stock over the last 7 × 24 hours', () => {
    const balances = [aBalance('p1', REPAIR.id, 2), aBalance('p1', WARRANTY.id, 3), aBalance('p2', REPAIR.id, 1)];
    expect(transitMetrics(balances, [...movements, movement('m5', REPAIR.id, INVENTORY_ENDPOINT, daysAgo(6))], NOW)).toEqual({ units: 6, products: 2, backThisWeek: 2, movementsThisWeek: 2 });
  });
});
