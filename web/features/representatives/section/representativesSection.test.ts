// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { aRepresentative, someMetrics } from '../testing/aRepresentative';
import type { RepresentativeRow } from '../model/representativesCsv';
import { canEditTerms } from './canEditTerms';
import { loadingWindow } from './loadingWindow';
import { repDaysAgo } from './repDaysAgo';
import { DEFAULT_REP_QUERY, shownRows, teamFigures } from './representativesView';

const row = (id: string, rep: Parameters<typeof aRepresentative>[0], metrics: Parameters<typeof someMetrics>[0] = {}): RepresentativeRow => ({
  representative: aRepresentative({ id, ...rep }),
  metrics: someMetrics(metrics),
});

const ROWS = [
  row('a', { name: 'Zoe Ames', email: 'zoe@x.example', createdAt: '2025-01-02T00:00:00Z' }, { sales: 500, attainment: 0.5, target: 1000, invoiceCount: 2, commission: 10 }),
  row('b', { name: 'Ana Bell', phone: '(809) 555-7777', role: 'Sales Manager', createdAt: '2025-03-01T00:00:00Z' }, { sales: 900, attainment: null, invoiceCount: 3, commission: 20 }),
  row('c', { name: 'Ivo Cruz', status: 'Inactive', createdAt: '2024-12-01T00:00:00Z' }, { sales: 1200, attainment: 1.2, target: 1000, invoiceCount: 4, commission: 30 }),
];

const ids = (rows: RepresentativeRow[]) => rows.map((r) => r.representative.id);

describe('the rows shown', () => {
  it.each([
    ['the default: active ones by sales', {}, ['b', 'a']],
    ['all by attainment, none last', { tab: 'all', sort: 'attainment' }, ['c', 'a', 'b']],
    ['all by name', { tab: 'all', sort: 'name' }, ['b', 'c', 'a']],
    ['all by creation, newest first', { tab: 'all', sort: 'recent' }, ['b', 'a', 'c']],
    ['inactive only', { tab: 'Inactive' }, ['c']],
    ['one role', { tab: 'all', role: 'Sales Manager' }, ['b']],
    ['a search in the phone', { search: ' 555-7777 ' }, ['b']],
    ['a search in the e-mail, any case', { search: 'ZOE@' }, ['a']],
    ['behind target', { tab: 'all', performance: 'behind' }, ['a']],
    ['target reached', { tab: 'all', performance: 'on-track' }, ['c']],
  ] as const)('%s', (_name, change, expected) => {
    expect(ids(shownRows(ROWS, { ...DEFAULT_REP_QUERY, ...change }, 'en-US'))).toEqual(expected);
  });

  it('team figures count everyone, but attainment only the active ones', () => {
    const figures = teamFigures(ROWS);
    expect(figures).toMatchObject({ sales: 2600, invoiceCount: 9, commission: 60, attainment: { sales: 1400, target: 1000 } });
    expect(figures.top?.representative.id).toBe('c');
    expect(teamFigures([row('x', {}, { sales: 0 })])).toMatchObject({ attainment: null, top: null });
  });
});

describe('loadingWindow', () => {
  it.each([
    ['June', '2025-06-15T12:00:00', '2025-01-01T00:00:00.000Z', '2024-01-01T00:00:00.000Z'],
    ['March', '2025-03-10T12:00:00', '2024-10-01T00:00:00.000Z', '2023-10-01T00:00:00.000Z'],
  ])('in %s starts on %s with sales from %s', (_name, now, from, salesFrom) => {
    const window = loadingWindow(new Date(now));
    expect([window.from.toISOString(), window.salesFrom.toISOString()]).toEqual([from, salesFrom]);
  });
});

describe('repDaysAgo', () => {
  it.each([
    ['2025-05-15T00:00:00', '2025-05-15', 'Today'],
    ['2025-05-15T23:59:00', '2025-05-15', 'Today'],
    ['2025-05-15T00:01:00', '2025-05-14', 'Yesterday'],
    ['2025-05-15T12:00:00', '2025-05-12', '3 days ago'],
    ['2025-05-15T12:00:00', '2025-05-14T13:00:00Z', 'Today'],
  ])('at %s, a sale of %s reads %s', (now, date, text) => {
    expect(repDaysAgo(date, new Date(now))).toBe(text);
  });

  it('reads No sales yet without a sale', () => {
    expect(repDaysAgo(null)).toBe('No sales yet');
  });
});

describe('canEditTerms', () => {
  it.each([
    ['', true],
    [undefined, true],
    ['Owner', true],
    ['Admin', true],
    ['Administrator', true],
    ['Staff', false],
    ['Accountant', false],
    ['Read only', false],
  ])('the role %s may set terms: %s', (role, allowed) => {
    expect(canEditTerms(role)).toBe(allowed);
  });
});
