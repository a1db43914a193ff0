// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { toDashboardInvoice, type LegacyInvoiceRow } from '../../invoices/index';
import { anInvoice } from '../../invoices/testing';
import { niceAxisMax } from './niceAxisMax';
import { monthRevenue, revenueSeries } from './revenueSeries';
import { revenueWindow } from './revenueWindow';
import { unitsInTransit } from './unitsInTransit';
import { firstName } from './firstName';
import { greetingKey } from './greetingKey';

const ZONE = process.env.TZ;
afterEach(() => {
  process.env.TZ = ZONE;
});

const row = (invoiceDate: string, financialStatus: LegacyInvoiceRow['financialStatus'], revenue: number | undefined, total = 999): LegacyInvoiceRow => ({
  ...toDashboardInvoice(anInvoice()),
  invoiceDate,
  financialStatus,
  revenue,
  total,
});

describe('niceAxisMax', () => {
  it.each([
    [0, 100],
    [-5, 100],
    [7, 10],
    [12, 20],
    [240, 250],
    [251, 500],
    [1000, 1000],
    [0.3, 0.5],
  ])('%s gives %s', (value, top) => {
    expect(niceAxisMax(value)).toBeCloseTo(top, 10);
  });
});

describe('revenueSeries and monthRevenue', () => {
  const rows = [
    row('2026-03-02T10:00:00', 'Paid', 10.004),
    row('2026-03-01', 'Sent', 20),
    row('2026-03-02', 'Overdue', 0.003),
    row('2026-03-02', 'Draft', 500),
    row('2026-03-03', 'Cancelled', 500),
    row('2026-02-28', 'Sent', undefined, 40),
  ];

  it('sums the sales of each day, sorted by day and rounded to cents', () => {
    expect(revenueSeries(rows)).toEqual([
      { date: '2026-02-28', value: 40 },
      { date: '2026-03-01', value: 20 },
      { date: '2026-03-02', value: 10.01 },
    ]);
  });

  it('counts the month of the key, unrounded, with its number of sales', () => {
    const march = monthRevenue(rows, '2026-03');
    expect(march.revenue).toBeCloseTo(30.007, 10);
    expect(march.invoices).toBe(3);
    expect(monthRevenue(rows, '2026-02')).toEqual({ revenue: 40, invoices: 1 });
    expect(monthRevenue(rows, '2026-04')).toEqual({ revenue: 0, invoices: 0 });
  });
});

describe('revenueWindow', () => {
  it('gives 90 zero points ending today and no previous total for a store without sales', () => {
    const window = revenueWindow([{ date: '2025-01-01', value: 5 }], 90, new Date(2026, 2, 15, 9));
    expect(window.current).toHaveLength(90);
    expect(window.current.every((point) => point.value === 0)).toBe(true);
    expect(window.current[89].date).toBe('2026-03-15');
    expect(window.current[0].date).toBe('2025-12-16');
    expect(window.previousTotal).toBe(0);
  });

  it('sums the same number of days before the first point', () => {
    const series = [
      { date: '2026-03-08', value: 1 }, // 8th day back: the previous window
      { date: '2026-03-09', value: 2 }, // first point
      { date: '2026-03-01', value: 4 }, // 15th day back: outside both
      { date: '2026-03-02', value: 8 }, // 14th day back: previous
    ];
    const window = revenueWindow(series, 7, new Date(2026, 2, 15, 9));
    expect(window.current.map((point) => point.date)).toEqual(['2026-03-09', '2026-03-10', '2026-03-11', '2026-03-12', '2026-03-13', '2026-03-14', '2026-03-15']);
    expect(window.current[0].value).toBe(2);
    expect(window.previousTotal).toBe(9);
  });

  // Just after midnight the day after a 23- or 25-hour day: subtracting 24-hour steps would skip or repeat a day.
  it.each([
    ['the spring change', [2026, 2, 9], ['2026-03-07', '2026-03-08', '2026-03-09']],
    ['the autumn change', [2026, 10, 2], ['2026-10-31', '2026-11-01', '2026-11-02']],
  ] as const)('counts calendar days across %s in New York', (_name, [year, month, day], days) => {
    process.env.TZ = 'America/New_York';
    const now = new Date(year, month, day, 0, 30);
    expect(revenueWindow([{ date: days[1], value: 3 }], 3, now).current).toEqual([
      { date: days[0], value: 0 },
      { date: days[1], value: 3 },
      { date: days[2], value: 0 },
    ]);
  });
});

describe('unitsInTransit and the greeting', () => {
  const shipment = (status: string, quantity: number, receivedQuantity?: number) => ({
    id: 's', direction: 'Outgoing' as const, product: 'p', sku: 'p', quantity, receivedQuantity, origin: '', destination: '', expectedDate: '', carrier: '', trackingNumber: '', status,
  });

  it('counts what shipments in transit have not delivered', () => {
    expect(unitsInTransit([shipment('In transit', 8), shipment('In transit', 6, 2), shipment('In transit', 2, 5), shipment('Received', 10)])).toBe(12);
  });

  it.each([
    [11, 'greeting.morning'],
    [12, 'greeting.afternoon'],
    [17, 'greeting.afternoon'],
    [18, 'greeting.evening'],
  ])('hour %s greets with %s', (hour, key) => {
    expect(greetingKey(hour)).toBe(key);
  });

  it.each([
    ['Olivia Owner', 'Olivia'],
    ['  Ana   María Ruiz ', 'Ana'],
    ['   ', ''],
    ['', ''],
  ])('greets "%s" as "%s"', (name, first) => {
    expect(firstName(name)).toBe(first);
  });
});
