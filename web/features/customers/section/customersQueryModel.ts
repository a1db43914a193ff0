import { pageWindow } from '../../../core/section/pageWindow';
import type { Customer, CustomerStatus } from '../model/Customer';

export type CustomerTab = 'All' | CustomerStatus;
export type CustomerSort = 'name' | 'name-desc' | 'invoices';

export const CUSTOMER_PAGE_SIZE = 10;

export interface CustomerQuery {
  tab: CustomerTab;
  search: string;
  city: string;
  sort: CustomerSort;
  page: number;
}

export const DEFAULT_CUSTOMER_QUERY: CustomerQuery = { tab: 'All', search: '', city: 'all', sort: 'name', page: 1 };

export interface CustomerView {
  rows: Customer[];
  counts: Record<CustomerTab, number>;
  /** Rows of the tab, before paging. */
  total: number;
  page: number;
  pageCount: number;
  from: number;
  to: number;
}

const haystack = (customer: Customer) => [customer.name, customer.company, customer.email, customer.phone, customer.location].join(' ').toLowerCase();

function matching(customers: readonly Customer[], search: string, city: string): Customer[] {
  const needle = search.trim().toLowerCase();
  return customers.filter((customer) => (city === 'all' || customer.location === city) && (!needle || haystack(customer).includes(needle)));
}

function sorted(rows: Customer[], sort: CustomerSort, locale: string): Customer[] {
  if (sort === 'invoices') return [...rows].sort((a, b) => b.totalInvoices - a.totalInvoices);
  const direction = sort === 'name-desc' ? -1 : 1;
  return [...rows].sort((a, b) => direction * a.name.localeCompare(b.name, locale));
}

/** What the table shows: tab counts over the search and city only, then the tab, the sort and the page that exists. */
export function customerView(customers: readonly Customer[], query: CustomerQuery, locale: string): CustomerView {
  const filtered = matching(customers, query.search, query.city);
  const counts = {
    All: filtered.length,
    Active: filtered.filter((customer) => customer.status === 'Active').length,
    Inactive: filtered.filter((customer) => customer.status === 'Inactive').length,
  };
  const ofTab = sorted(query.tab === 'All' ? filtered : filtered.filter((customer) => customer.status === query.tab), query.sort, locale);
  const { page, pageCount, start, from, to } = pageWindow(ofTab.length, query.page, CUSTOMER_PAGE_SIZE);
  return { rows: ofTab.slice(start, start + CUSTOMER_PAGE_SIZE), counts, total: ofTab.length, page, pageCount, from, to };
}

/** Every change of tab, search, city or sort goes back to the first page. */
export function changeQuery(query: CustomerQuery, change: Partial<Omit<CustomerQuery, 'page'>>): CustomerQuery {
  return { ...query, ...change, page: 1 };
}

export interface CustomerSummary {
  total: number;
  active: number;
  inactive: number;
  invoices: number;
  topCity: { city: string; count: number } | null;
}

/** The cities of the directory, distinct, trimmed and sorted. */
export function customerCities(customers: readonly Customer[], locale: string): string[] {
  return [...new Set(customers.map((customer) => customer.location.trim()).filter(Boolean))].sort((a, b) => a.localeCompare(b, locale));
}

/** The cards' figures over the whole directory; a tie for the top city goes to the city that sorts first. */
export function customerSummary(customers: readonly Customer[], locale: string): CustomerSummary {
  let topCity: CustomerSummary['topCity'] = null;
  for (const city of customerCities(customers, locale)) {
    const count = customers.filter((customer) => customer.location.trim() === city).length;
    if (!topCity || count > topCity.count) topCity = { city, count };
  }
  const active = customers.filter((customer) => customer.status === 'Active').length;
  return {
    total: customers.length,
    active,
    inactive: customers.length - active,
    invoices: customers.reduce((sum, customer) => sum + customer.totalInvoices, 0),
    topCity,
  };
}
