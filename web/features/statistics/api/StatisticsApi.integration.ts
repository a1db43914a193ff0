// The REST statistics service against the running stand-in: its answer is the local computation over the
// records the other REST services read, for every period, with and without a category and a location.
import { beforeAll, describe, expect, it } from 'vitest';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { jsonBody } from '../../../core/session/jsonBody';
import { sessionRequest } from '../../../core/session/sessionRequest';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR, MAIN_ID, NORTH_ID, standInStore } from '../../../core/session/testing/standInStores';
import { localDateIso } from '../../../core/dates/localDateIso';
import { createCustomersService } from '../../customers/index';
import { createProductService } from '../../inventory/index';
import { createInvoicesService } from '../../invoices/index';
import { computeOverview } from '../compute/computeOverview';
import { STATISTICS_PERIODS, periodRange } from '../model/statisticsPeriods';
import type { StatisticsRange } from '../model/StatisticsOverview';
import { StatisticsApi } from './StatisticsApi';

const POWER_TOOLS = '5eed0000-0000-4000-8000-00000000e001';
const IMPACT_DRIVER = '5eed0000-0000-4000-8000-00000000d001';
const TIRE = '5eed0000-0000-4000-8000-00000000d002';
const GLOVES = '5eed0000-0000-4000-8000-00000000d005';

let session: InventoryHostApi;
const storeAt = (locationId?: string) => standInStore(locationId ?? HARBOR, 'Store', locationId);
const daysAgo = (days: number) => localDateIso(new Date(Date.now() - days * 24 * 60 * 60 * 1000));

async function post<T>(path: string, body: unknown): Promise<T> {
  return sessionRequest<T>(path, session, { method: 'POST', body: jsonBody(body) });
}

async function aCustomer(name: string, city: string, state: string): Promise<string> {
  const created = await post<{ id: string }>('/api/v1/customers', { name, company: null, email: null, phone: null, city, state, address: null, status: 'ACTIVE' });
  return created.id;
}

async function aSentInvoice(days: number, locationId: string, customer: { id?: string; name: string }, lines: Array<[string | null, number, string]>) {
  const created = await post<{ id: string }>('/api/v1/invoices', {
    invoice_date: daysAgo(days),
    due_date: daysAgo(days),
    location_id: locationId,
    customer_id: customer.id ?? null,
    snapshot_customer_name: customer.name,
    line_items: lines.map(([product, quantity, price]) => ({ tenant_inventory_id: product, snapshot_product_name: product ?? 'Setup', unit_price: price, quantity })),
  });
  await post(`/api/v1/invoices/${created.id}/status`, { status: 'sent' });
}

beforeAll(async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
  session = createInventoryHostApi(HARBOR);
  const philadelphia = await aCustomer('Hanna Kowalski', 'Philadelphia', 'PA');
  const austin = await aCustomer('Rio Supply', ' Austin ', 'tx');
  await aCustomer('No City Yet', '   ', 'PA');
  await aSentInvoice(1, MAIN_ID, { id: philadelphia, name: 'Hanna Kowalski' }, [[IMPACT_DRIVER, 3, '189.99'], [GLOVES, 4, '18.75'], [null, 1, '40.00']]);
  await aSentInvoice(8, MAIN_ID, { id: austin, name: 'Rio Supply' }, [[TIRE, 1, '245.00']]);
  await aSentInvoice(35, NORTH_ID, { name: 'No City Yet' }, [[IMPACT_DRIVER, 1, '189.99']]);
  await aSentInvoice(100, MAIN_ID, { name: 'Hanna Kowalski' }, [[GLOVES, 2, '18.75']]);
});

const CASES = STATISTICS_PERIODS.flatMap((period) =>
  [null, POWER_TOOLS].flatMap((categoryId) => [undefined, MAIN_ID].map((locationId) => ({ period, categoryId, locationId }))),
);

describe('StatisticsApi against the stand-in', () => {
  it.each(CASES)('$period, category $categoryId, location $locationId: the local computation over the REST records', async ({ period, categoryId, locationId }) => {
    const store = storeAt(locationId);
    const products = createProductService(store, session);
    const range: StatisticsRange = { ...periodRange(period), categoryId };
    const [answer, invoices, catalogue, customers, categories] = await Promise.all([
      new StatisticsApi(session, products, locationId).overview(range),
      createInvoicesService(store, session).list(),
      products.list(),
      createCustomersService(session).list(),
      products.listCategories(),
    ]);
    expect(answer).toEqual(computeOverview(range, invoices, catalogue, customers, categories));
  });

  it('places sales by city and state, keeps another workspace’s customers out, and counts sales without a city apart', async () => {
    const answer = await new StatisticsApi(session, createProductService(storeAt(), session)).overview({ ...periodRange('Last 90 days'), categoryId: null });
    const places = answer.markets.map((market) => `${market.city}|${market.state}`);
    expect(places).toEqual(expect.arrayContaining(['Philadelphia|PA', 'Austin|tx', 'Portland|ME']));
    expect(places).not.toContain('Portland|OR');
    expect(answer.unassignedMarketTransactions).toBeGreaterThan(0);
  });

  it.each([
    ['an unknown category', { ...periodRange('Last 30 days'), categoryId: 'gone' }, 'NOT_FOUND', 'That category no longer exists.'],
    ['reversed dates', { from: daysAgo(0), to: daysAgo(1), categoryId: null }, 'VALIDATION', 'end_date: must not be before start_date.'],
  ])('refuses %s', async (_title, range, code, message) => {
    const failure = await new StatisticsApi(session, createProductService(storeAt(), session)).overview(range).catch((error: unknown) => error);
    expect(failure).toMatchObject({ name: 'StatisticsError', code, message });
  });
});
