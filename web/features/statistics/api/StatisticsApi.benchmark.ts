// The overview of the large sample (20,000 invoices over 400 days, 2,000 customers, 10,000 products) through
// the REST service, and the local computation over the same records in Node. Prints medians; asserts nothing
// about speed.
import { beforeAll, expect, it } from 'vitest';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { medianMs } from '../../../core/session/testing/medianMs';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR, MAIN, standInStore } from '../../../core/session/testing/standInStores';
import { createCustomersService } from '../../customers/index';
import { createProductService } from '../../inventory/index';
import { createInvoicesService } from '../../invoices/index';
import { computeOverview } from '../compute/computeOverview';
import { periodRange, STATISTICS_PERIODS } from '../model/statisticsPeriods';
import { StatisticsApi } from './StatisticsApi';

const CATEGORY = '5eed0000-0000-4000-8000-00000000e003';

beforeAll(async () => {
  await resetStandIn('large');
  await signInToStandIn('olivia.owner', HARBOR);
});

it('computes the overview of the large sample', async () => {
  const session = createInventoryHostApi(HARBOR);
  const lines: string[] = [];
  for (const [where, store] of [
    ['the whole workspace', standInStore(HARBOR, 'Harbor')],
    ['Harbor Main Store', MAIN],
  ] as const) {
    const products = createProductService(store, session);
    const api = new StatisticsApi(session, products, store.apiLocationId);
    const [invoices, catalogue, customers, categories] = await Promise.all([
      createInvoicesService(store, session).list(),
      products.list(),
      createCustomersService(session).list(),
      products.listCategories(),
    ]);
    lines.push(`${where}: ${invoices.length} invoices, ${catalogue.length} products, ${customers.length} customers`);
    for (const period of STATISTICS_PERIODS)
      for (const categoryId of [null, CATEGORY]) {
        const range = { ...periodRange(period), categoryId };
        const answer = await api.overview(range);
        expect(answer.markets.length).toBeGreaterThan(0);
        const endpoint = await medianMs(9, () => api.overview(range));
        const local = await medianMs(9, async () => computeOverview(range, invoices, catalogue, customers, categories));
        lines.push(`  ${period}, ${categoryId ? 'one category' : 'all categories'}: endpoint ${endpoint.toFixed(1)} ms, computeOverview ${local.toFixed(1)} ms (${answer.transactions} sales, ${answer.markets.length} markets)`);
      }
  }
  console.log(['Statistics overview, large sample:', ...lines].join('\n  '));
});
