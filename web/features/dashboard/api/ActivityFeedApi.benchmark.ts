// The dashboard at Harbor Main Store with the large seed (10,000 products, 5,000 invoices): the snapshot through
// the REST feed with the store's lists read, the feed's own reads and picture over lists already held, the 90-day
// chart's series and window, and the revenue trend over a year. Prints median times; nothing is asserted about speed.
import { beforeAll, expect, it } from 'vitest';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { medianMs } from '../../../core/session/testing/medianMs';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR, MAIN } from '../../../core/session/testing/standInStores';
import { revenueSeries } from '../rules/revenueSeries';
import { revenueWindow } from '../rules/revenueWindow';
import { createActivityFeed } from './createActivityFeed';
import { snapshotOf, storeListsOf } from './testing/snapshotOf';

beforeAll(async () => {
  await resetStandIn('large');
  await signInToStandIn('olivia.owner', HARBOR);
});

const dayOffset = (days: number) => new Date(Date.now() + days * 86_400_000).toISOString().slice(0, 10);

it('loads the dashboard of a store with 5,000 invoices', async () => {
  const session = createInventoryHostApi(HARBOR);
  const feed = createActivityFeed(MAIN, session);
  const lists = await storeListsOf(MAIN, session);
  const snapshot = await snapshotOf(feed, lists);
  expect(snapshot.invoices.length).toBeGreaterThanOrEqual(5_000);
  const snapshotMs = await medianMs(5, async () => snapshotOf(feed, await storeListsOf(MAIN, session)));
  const heldMs = await medianMs(5, () => snapshotOf(feed, lists));
  const seriesMs = await medianMs(20, () => revenueWindow(revenueSeries(snapshot.invoices), 90));
  const trendPath = `/api/v1/statistics/revenue-trend?start_date=${dayOffset(-365)}&end_date=${dayOffset(0)}`;
  const trend = (await session.request!(trendPath)) as { aggregates: unknown[]; total_transaction_count: number };
  const trendMs = await medianMs(10, () => session.request!(trendPath));
  console.log(
    [
      `Dashboard over the API, Harbor Main Store: ${snapshot.inventory.length} products, ${snapshot.invoices.length} invoices, ${snapshot.shipments.length} shipments, ${snapshot.activity.length} log rows`,
      `snapshot with the lists read (products in pages of 200, every invoice, balances, log): median ${snapshotMs.toFixed(0)} ms`,
      `snapshot over lists the session holds (balances, log, the picture): median ${heldMs.toFixed(0)} ms`,
      `90-day series and window from the invoice rows: median ${seriesMs.toFixed(2)} ms`,
      `revenue trend over a year (${trend.aggregates.length} days, ${trend.total_transaction_count} invoices): median ${trendMs.toFixed(0)} ms`,
    ].join('\n  '),
  );
});
