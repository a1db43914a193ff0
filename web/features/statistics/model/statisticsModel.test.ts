// @vitest-environment node
import { afterAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { APIClientError } from '../../../core/api/APIClientError';
import { ApiError } from '../../../core/session/ApiError';
import { StatisticsError } from './StatisticsError';
import { statisticsError } from './statisticsFailure';
import type { StatisticsOverviewWire } from './StatisticsOverviewWire';
import { statisticsOverviewFromWire } from './statisticsOverviewFromWire';
import { addDays, daysInRange, periodRange, type StatisticsPeriod } from './statisticsPeriods';

// A zone with daylight saving, so a day of 23 or 25 hours is in reach.
const zone = process.env.TZ;
process.env.TZ = 'America/New_York';
afterAll(() => {
  process.env.TZ = zone;
});

describe('statistics periods', () => {
  it.each<{ title: string; period: StatisticsPeriod; now: Date; from: string; to: string }>([
    { title: '30 days on 15 March', period: 'Last 30 days', now: new Date(2026, 2, 15, 9), from: '2026-02-14', to: '2026-03-15' },
    { title: '90 days on 15 March', period: 'Last 90 days', now: new Date(2026, 2, 15, 9), from: '2025-12-16', to: '2026-03-15' },
    { title: 'this year on 15 March', period: 'This year', now: new Date(2026, 2, 15, 9), from: '2026-01-01', to: '2026-03-15' },
    { title: '30 days just after midnight across the spring change', period: 'Last 30 days', now: new Date(2026, 2, 9, 0, 5), from: '2026-02-08', to: '2026-03-09' },
    { title: '30 days late in the evening across the autumn change', period: 'Last 30 days', now: new Date(2026, 10, 2, 23, 55), from: '2026-10-04', to: '2026-11-02' },
  ])('$title', ({ period, now, from, to }) => {
    const range = periodRange(period, now);
    expect(range).toEqual({ from, to });
  });

  it.each([
    ['across the spring change', '2026-03-07', 2, '2026-03-09', 3],
    ['across the autumn change', '2026-10-31', 2, '2026-11-02', 3],
    ['back over a year end', '2026-01-01', -1, '2025-12-31', 2],
  ])('adds whole days %s', (_title, from, days, to, count) => {
    expect(addDays(from, days)).toBe(to);
    expect(daysInRange(days > 0 ? from : to, days > 0 ? to : from)).toBe(count);
  });
});

const WIRE: StatisticsOverviewWire = {
  start_date: '2026-02-14',
  end_date: '2026-03-15',
  previous_start_date: '2026-01-15',
  previous_end_date: '2026-02-13',
  category_id: null,
  revenue: '1234.50',
  previous_revenue: 900,
  transactions: 4,
  previous_transactions: 3,
  units_sold: 12,
  previous_units_sold: 9,
  categories: [{ category_id: null, name: 'Uncategorized', revenue: '10.10', previous_revenue: 'n/a' }],
  markets: [{ city: 'Erie', state: 'PA', customers: 2, transactions: 3, revenue: '80.00' }],
  unassigned_market_revenue: null,
  unassigned_market_transactions: 1,
  inventory: {
    total_products: 3,
    units_on_hand: 40,
    low_stock: 1,
    high_demand: 0,
    slow_moving: 1,
    slow_moving_value: null,
    items: [
      { product_id: 'p-1', sku: 'A', name: 'A', category_id: null, category_name: null, quantity: 0, reorder_point: 2, units_sold: 0, days_of_cover: null, stock_value: '0.00', status: 'low_stock' },
      { product_id: 'p-2', sku: 'B', name: 'B', category_id: 'c', category_name: 'C', quantity: 8, reorder_point: 1, units_sold: 4, days_of_cover: '60.0', stock_value: 12.5, status: 'slow_moving' },
    ],
  },
};

describe('the overview answer', () => {
  // Read inside each case, once the dictionaries are in.
  let overview: ReturnType<typeof statisticsOverviewFromWire>;
  beforeEach(() => {
    overview = statisticsOverviewFromWire(WIRE);
  });

  it('reads money given as text, as a number or unreadable', () => {
    expect([overview.revenue, overview.previousRevenue, overview.unassignedMarketRevenue, overview.inventory.slowMovingValue]).toEqual([1234.5, 900, 0, 0]);
    expect(overview.categories[0]).toEqual({ categoryId: null, name: 'Uncategorized', revenue: 10.1, previousRevenue: 0 });
    expect(overview.markets[0].revenue).toBe(80);
  });

  it('keeps a cover of null, reads one given as text and maps the statuses', () => {
    expect(overview.inventory.items.map((item) => [item.daysOfCover, item.stockValue, item.status])).toEqual([
      [null, 0, 'Low stock'],
      [60, 12.5, 'Slow moving'],
    ]);
  });

  it('names sales without category in the language shown', async () => {
    setModuleLanguage('es');
    await vi.waitFor(() => expect(statisticsOverviewFromWire(WIRE).categories[0].name).toBe('Sin categoría'));
    setModuleLanguage('en');
  });

  it('has attention SKUs only when the answer sends them', () => {
    expect('attentionSkus' in overview.inventory).toBe(false);
    expect(statisticsOverviewFromWire({ ...WIRE, inventory: { ...WIRE.inventory, attention_skus: ['A', 'B'] } }).inventory.attentionSkus).toEqual(['A', 'B']);
  });
});

describe('statisticsError', () => {
  it.each<{ title: string; failure: unknown; code: string; message: string }>([
    { title: 'a deleted category through the host bridge', failure: new APIClientError('No such category.', 404, 'not_found'), code: 'NOT_FOUND', message: 'That category no longer exists.' },
    { title: 'a deleted category through the suite’s fetch', failure: new ApiError('No such category.', 404), code: 'NOT_FOUND', message: 'That category no longer exists.' },
    { title: 'a refused range', failure: new APIClientError('end_date: must not be before start_date.', 422, 'validation_error'), code: 'VALIDATION', message: 'end_date: must not be before start_date.' },
    { title: 'a malformed request', failure: new ApiError('Bad query.', 400), code: 'VALIDATION', message: 'Bad query.' },
    { title: 'a service down', failure: new APIClientError('Service unavailable.', 503), code: 'UNAVAILABLE', message: 'Service unavailable.' },
    { title: 'a time-out', failure: new APIClientError('The request timed out after 30s.', 0, 'TIMEOUT'), code: 'UNAVAILABLE', message: 'Statistics service is unreachable.' },
    { title: 'a network failure', failure: new TypeError('fetch failed'), code: 'UNAVAILABLE', message: 'Statistics service is unreachable.' },
  ])('$title', ({ failure, code, message }) => {
    const error = statisticsError(failure);
    expect(error).toBeInstanceOf(StatisticsError);
    expect({ name: error.name, code: error.code, message: error.message }).toEqual({ name: 'StatisticsError', code, message });
  });

  it('passes its own error unchanged', () => {
    const error = statisticsError(new TypeError('x'));
    expect(statisticsError(error)).toBe(error);
  });
});
