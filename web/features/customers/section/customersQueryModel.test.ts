// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Customer } from '../model/Customer';
import { DEMO_CUSTOMERS } from '../api/demoCustomers';
import { changeQuery, customerSummary, customerView, DEFAULT_CUSTOMER_QUERY, type CustomerQuery } from './customersQueryModel';

const customer = (n: number, overrides: Partial<Customer> = {}): Customer => ({
  id: `c-${n}`,
  name: `Customer ${String(n).padStart(2, '0')}`,
  company: `Firm ${n}`,
  email: `c${n}@example.com`,
  phone: `+1 215 555-01${String(n).padStart(2, '0')}`,
  location: n % 2 ? 'Erie' : 'Philadelphia',
  address: '',
  state: 'PA',
  status: n % 5 === 0 ? 'Inactive' : 'Active',
  totalInvoices: n,
  ...overrides,
});

const TWENTY_FIVE = Array.from({ length: 25 }, (_, index) => customer(index + 1));
const view = (query: Partial<CustomerQuery>, customers: readonly Customer[] = TWENTY_FIVE) => customerView(customers, { ...DEFAULT_CUSTOMER_QUERY, ...query }, 'en-US');

describe('customer pages', () => {
  it.each([
    [1, 'Customer 01', 1, 10],
    [3, 'Customer 21', 21, 25],
    [9, 'Customer 21', 21, 25],
  ])('page %i of 25 rows starts at %s, showing %i–%i of 25 on a page of 3', (page, first, from, to) => {
    const shown = view({ page });
    expect(shown.rows[0].name).toBe(first);
    expect([shown.from, shown.to, shown.total, shown.pageCount]).toEqual([from, to, 25, 3]);
    expect(shown.rows).toHaveLength(to - from + 1);
  });

  it('shows the last page that exists when a search narrows the rows while on page 3', () => {
    const narrowed = view({ page: 3, search: 'erie' });
    expect(narrowed.total).toBe(13);
    expect([narrowed.page, narrowed.pageCount, narrowed.from, narrowed.to]).toEqual([2, 2, 11, 13]);
    expect(narrowed.rows.map((row) => row.name)).toEqual(['Customer 21', 'Customer 23', 'Customer 25']);
  });

  it('has one empty page for no rows', () => {
    expect(view({ search: 'nobody' })).toMatchObject({ rows: [], page: 1, pageCount: 1, total: 0, to: 0 });
  });

  it('returns to page 1 on every change of tab, search, city or sort', () => {
    for (const change of [{ tab: 'Active' as const }, { search: 'x' }, { city: 'Erie' }, { sort: 'invoices' as const }]) expect(changeQuery({ ...DEFAULT_CUSTOMER_QUERY, page: 3 }, change).page).toBe(1);
  });
});

describe('customer filters and tab counts', () => {
  it.each([
    ['everyone', {}, { All: 25, Active: 20, Inactive: 5 }, 25],
    ['a city', { city: 'Erie' }, { All: 13, Active: 10, Inactive: 3 }, 13],
    ['the search, in any case, over the company', { search: '  FIRM 1 ' }, { All: 11, Active: 9, Inactive: 2 }, 11],
    ['the e-mail', { search: 'c25@example' }, { All: 1, Active: 0, Inactive: 1 }, 1],
    ['the phone', { search: '555-0107' }, { All: 1, Active: 1, Inactive: 0 }, 1],
    ['the city through the search', { search: 'philadelphia' }, { All: 12, Active: 10, Inactive: 2 }, 12],
    ['the Inactive tab, which leaves the counts alone', { tab: 'Inactive' as const }, { All: 25, Active: 20, Inactive: 5 }, 5],
    ['the Active tab with a city', { tab: 'Active' as const, city: 'Philadelphia' }, { All: 12, Active: 10, Inactive: 2 }, 10],
  ])('follow %s', (_name, query, counts, total) => {
    const shown = view(query);
    expect(shown.counts).toEqual(counts);
    expect(shown.total).toBe(total);
  });
});

describe('customer sorts', () => {
  const names = ['émile Roy', 'Zoe Hart', 'adam Diaz', 'Ana Ruiz'].map((name, index) => customer(index + 1, { name, totalInvoices: [3, 9, 1, 9][index] }));
  it.each([
    ['name', ['adam Diaz', 'Ana Ruiz', 'émile Roy', 'Zoe Hart']],
    ['name-desc', ['Zoe Hart', 'émile Roy', 'Ana Ruiz', 'adam Diaz']],
    ['invoices', ['Zoe Hart', 'Ana Ruiz', 'émile Roy', 'adam Diaz']],
  ] as const)('%s', (sort, expected) => {
    expect(view({ sort }, names).rows.map((row) => row.name)).toEqual(expected);
  });
});

describe('customerSummary', () => {
  it('sums the demo directory: 24 customers, 4 inactive, 256 invoices, Philadelphia on top with 7', () => {
    expect(customerSummary(DEMO_CUSTOMERS, 'en-US')).toEqual({ total: 24, active: 20, inactive: 4, invoices: 256, topCity: { city: 'Philadelphia', count: 7 } });
  });

  it.each([
    ['a tie goes to the city that sorts first', ['Pittsburgh', 'Erie', 'Pittsburgh', 'Erie'], { city: 'Erie', count: 2 }],
    ['blank cities are not cities', ['', ' ', 'Erie'], { city: 'Erie', count: 1 }],
    ['no cities at all', ['', ''], null],
  ])('%s', (_name, cities, expected) => {
    expect(customerSummary(cities.map((location, index) => customer(index + 1, { location })), 'en-US').topCity).toEqual(expected);
  });

  it('has nothing for an empty directory', () => {
    expect(customerSummary([], 'en-US')).toEqual({ total: 0, active: 0, inactive: 0, invoices: 0, topCity: null });
  });
});
