// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { aRepresentative, aReturn, aSale, someMetrics } from '../testing/aRepresentative';
import { matchesPerformanceFilter } from './matchesPerformanceFilter';
import { parseRepDate, repMonthKey } from './repDates';
import { repLedger } from './repLedger';
import { repPerformance } from './repPerformance';
import { repPeriodMonths, repPeriodRange } from './repPeriodRange';
import type { RepPeriod } from './repPeriods';
import { changedTerms, repPeriodTarget, repTermsAt, withCurrentTerms } from './repTerms';
import { repTrend } from './repTrend';

// The suite runs in UTC, so local dates here are UTC dates.
const at = (text: string) => new Date(text);
const MAY_15 = at('2025-05-15T12:00:00');

const twoTerms = aRepresentative({
  terms: [
    { effectiveMonth: '2025-01-01', monthlyTarget: 10000, commissionRate: 3 },
    { effectiveMonth: '2025-04-01', monthlyTarget: 20000, commissionRate: 4 },
  ],
});

describe('periods', () => {
  it.each<[RepPeriod, string, string, string]>([
    ['month', '2025-05-15T12:00:00', '2025-05-01T00:00:00.000Z', '2025-05-15T23:59:59.999Z'],
    ['30d', '2025-03-10T08:00:00', '2025-02-09T00:00:00.000Z', '2025-03-10T23:59:59.999Z'],
    ['quarter', '2025-05-15T12:00:00', '2025-04-01T00:00:00.000Z', '2025-05-15T23:59:59.999Z'],
    ['quarter', '2025-12-31T23:00:00', '2025-10-01T00:00:00.000Z', '2025-12-31T23:59:59.999Z'],
    ['year', '2025-05-15T12:00:00', '2025-01-01T00:00:00.000Z', '2025-05-15T23:59:59.999Z'],
  ])('%s on %s runs from %s to %s', (period, now, start, end) => {
    const range = repPeriodRange(period, at(now));
    expect([range.start.toISOString(), range.end.toISOString()]).toEqual([start, end]);
  });

  it('lists the month starts of the period up to now', () => {
    expect(repPeriodMonths('30d', at('2025-03-10T08:00:00')).map(repMonthKey)).toEqual(['2025-02-01', '2025-03-01']);
    expect(repPeriodMonths('year', MAY_15).map(repMonthKey)).toEqual(['2025-01-01', '2025-02-01', '2025-03-01', '2025-04-01', '2025-05-01']);
  });

  it('reads a bare date as that local day and anything else as a timestamp', () => {
    expect(parseRepDate('2025-05-10').toISOString()).toBe('2025-05-10T00:00:00.000Z');
    expect(parseRepDate('2025-05-10T10:30:00Z').toISOString()).toBe('2025-05-10T10:30:00.000Z');
  });
});

describe('terms', () => {
  it.each([
    ['a month of the first term', '2025-02-14', 10000, 3],
    ['a month of the second term', '2025-06-01', 20000, 4],
    ['the month before the first term: no target, the first rate', '2024-12-20', 0, 3],
  ])('in %s', (_name, date, monthlyTarget, commissionRate) => {
    expect(repTermsAt(twoTerms, parseRepDate(date))).toEqual({ monthlyTarget, commissionRate });
  });

  it('without terms, every month reads the representative’s own values', () => {
    const plain = aRepresentative({ monthlyTarget: 8000, commissionRate: 2.5 });
    expect(repTermsAt(plain, at('1999-01-01'))).toEqual({ monthlyTarget: 8000, commissionRate: 2.5 });
    expect(repPeriodTarget(plain, 'quarter', MAY_15)).toBe(16000);
  });

  it.each<[RepPeriod, string, number]>([
    ['year', '2025-05-15T12:00:00', 70000],
    ['quarter', '2025-05-15T12:00:00', 40000],
    ['month', '2025-05-15T12:00:00', 20000],
    ['30d', '2025-04-10T12:00:00', 20000],
  ])('the %s target evaluated %s is %d', (period, now, target) => {
    expect(repPeriodTarget(twoTerms, period, at(now))).toBe(target);
  });

  it('a change replaces the current month’s term and keeps earlier ones', () => {
    const terms = [
      { effectiveMonth: '2025-01-01', monthlyTarget: 10000, commissionRate: 3 },
      { effectiveMonth: '2025-03-01', monthlyTarget: 12000, commissionRate: 3 },
    ];
    expect(withCurrentTerms(terms, 15000, 4, at('2025-03-17T09:00:00'))).toEqual([terms[0], { effectiveMonth: '2025-03-01', monthlyTarget: 15000, commissionRate: 4 }]);
  });

  it.each([
    ['created before this month: the former values from its creation month', '2024-11-10T00:00:00.000Z', [
      { effectiveMonth: '2024-11-01', monthlyTarget: 10000, commissionRate: 3 },
      { effectiveMonth: '2025-05-01', monthlyTarget: 10000, commissionRate: 4 },
    ]],
    ['created this month: the new term alone', '2025-05-02T00:00:00.000Z', [{ effectiveMonth: '2025-05-01', monthlyTarget: 10000, commissionRate: 4 }]],
  ])('the first change of a representative without terms, %s', (_name, createdAt, terms) => {
    const first = changedTerms(aRepresentative({ createdAt }), 10000, 4, MAY_15);
    expect(first).toEqual(terms);
  });
});

describe('repPerformance', () => {
  const run = (sales = [aSale()], returns: ReturnType<typeof aReturn>[] = [], rep = aRepresentative(), period: RepPeriod = 'month', now = MAY_15) =>
    repPerformance(rep, { sales, returns }, period, now);

  it('a payment this month on an invoice two months old counts in collected and commission but not in sales', () => {
    const old = aSale({ invoiceDate: '2025-03-05', total: 1080, subtotal: 1000, netTotal: 1000, payments: [{ amount: 540, paidAt: '2025-05-02T10:00:00Z' }] });
    const m = run([old]);
    expect(m).toMatchObject({ sales: 0, invoiceCount: 0, collected: 500, commission: 15, outstanding: 0 });
    expect(m.lastSaleAt).toBe('2025-03-05');
  });

  it.each([
    ['with a known invoice, at its net share', aSale({ subtotal: 200, netTotal: 150, total: 162 }), 75],
    ['without a known invoice, as it is', aSale({ id: 'other' }), 100],
  ])('values a return of 100 %s', (_name, sale, returned) => {
    expect(run([sale], [aReturn()]).returned).toBe(returned);
  });

  it('draft and cancelled invoices count nowhere, not even as the last sale', () => {
    const m = run([aSale({ status: 'Draft', id: 'd' }), aSale({ status: 'Cancelled', id: 'c', invoiceDate: '2025-05-14', payments: [{ amount: 10, paidAt: '2025-05-14T00:00:00Z' }] })]);
    expect(m).toMatchObject({ sales: 0, invoiceCount: 0, collected: 0, lastSaleAt: null, averageTicket: 0 });
  });

  it('returns larger than sales give negative sales, an attainment of 0 and a negative commission', () => {
    const m = run([aSale({ netTotal: 100, subtotal: 100, total: 100 })], [aReturn({ amount: 300 })]);
    expect(m).toMatchObject({ sales: -200, returned: 300, attainment: 0, commission: -9 });
  });

  it('counts each payment and return at the rate of its month', () => {
    const rep = aRepresentative({ terms: twoTerms.terms });
    const sale = aSale({ invoiceDate: '2025-03-20', payments: [{ amount: 1000, paidAt: '2025-03-25T00:00:00Z' }, { amount: 1000, paidAt: '2025-04-25T00:00:00Z' }] });
    const m = run([sale], [aReturn({ returnedAt: '2025-04-28T00:00:00Z', amount: 200 })], rep, 'year');
    expect(m.commission).toBeCloseTo((1000 * 3 + 1000 * 4 - 200 * 4) / 100);
    expect(m).toMatchObject({ commissionRate: null, target: 70000, sales: 800, invoiceCount: 1, averageTicket: 1000 });
  });

  it('30d on March 10 has March’s target alone, and a rate change on March 1 leaves no single rate', () => {
    const rep = aRepresentative({
      terms: [
        { effectiveMonth: '2025-01-01', monthlyTarget: 5000, commissionRate: 3 },
        { effectiveMonth: '2025-03-01', monthlyTarget: 6000, commissionRate: 4 },
      ],
    });
    expect(run([], [], rep, '30d', at('2025-03-10T09:00:00'))).toMatchObject({ target: 6000, commissionRate: null });
  });

  it('another representative’s sales and returns are not counted', () => {
    expect(run([aSale({ representativeId: 'rep-2' })], [aReturn({ representativeId: 'rep-2' })])).toMatchObject({ sales: 0, returned: 0 });
  });

  it('reads the ledger of the same lists once, whatever activity carries them, and other lists afresh', () => {
    const sales = [aSale()];
    const returns = [aReturn()];
    const id = sales[0].representativeId;
    const ledger = repLedger({ sales, returns }, id);
    expect(repLedger({ sales, returns }, id)).toBe(ledger);
    expect(repLedger({ sales, returns: [] }, id)).not.toBe(ledger);
    expect(repLedger({ sales: [aSale({ id: 'new' }), ...sales], returns }, id).sales).toHaveLength(2);
  });
});

describe('repTrend', () => {
  afterEach(() => setModuleLanguage('en'));

  it('gives six months oldest first, net of returns and possibly negative, labelled in the current locale', () => {
    const sales = [aSale({ invoiceDate: '2025-05-03', netTotal: 500 }), aSale({ id: 'i2', invoiceDate: '2024-12-31T23:00:00Z', netTotal: 300 }), aSale({ id: 'i3', invoiceDate: '2024-11-30', netTotal: 999 })];
    const trend = repTrend('rep-1', { sales, returns: [aReturn({ invoiceId: 'none', returnedAt: '2025-02-10T00:00:00Z', amount: 40 })] }, 6, MAY_15);
    expect(trend).toEqual([
      { label: 'Dec', total: 300 },
      { label: 'Jan', total: 0 },
      { label: 'Feb', total: -40 },
      { label: 'Mar', total: 0 },
      { label: 'Apr', total: 0 },
      { label: 'May', total: 500 },
    ]);
    setModuleLanguage('es');
    expect(repTrend('rep-1', { sales: [], returns: [] }, 1, MAY_15)[0].label).toBe('may');
  });
});

describe('matchesPerformanceFilter', () => {
  it.each([
    ['no-sales', { invoiceCount: 0 }, true],
    ['no-sales', { invoiceCount: 1 }, false],
    ['on-track', { attainment: 1 }, true],
    ['on-track', { attainment: 0.99 }, false],
    ['behind', { attainment: 0.99 }, true],
    ['on-track', { attainment: null }, false],
    ['behind', { attainment: null }, false],
    ['all', {}, true],
  ])('%s with %o is %s', (filter, metrics, expected) => {
    expect(matchesPerformanceFilter(someMetrics(metrics), filter)).toBe(expected);
  });
});
