import type { InventoryHostApi } from '../../../../core/session/InventoryHostApi';
import type { Store } from '../../../../core/session/Store';
import { createInvoicesService } from '../../../invoices/index';
import { listStoreProducts } from '../../../inventory/index';
import type { DashboardSnapshot } from '../../model/DashboardSnapshot';
import type { StoreLists } from '../../model/StoreLists';
import type { ActivityFeed } from '../ActivityFeed';

/** What one opening of the dashboard shows over the given lists. */
export async function snapshotOf(feed: ActivityFeed, lists: StoreLists): Promise<DashboardSnapshot> {
  const snapshot = feed.snapshot(lists, await feed.readActivity(), new Date());
  feed.keepShown(snapshot.activity);
  return snapshot;
}

/** The store's lists as the session reads them for every section. */
export async function storeListsOf(store: Store, session: InventoryHostApi | null): Promise<StoreLists> {
  const [products, invoices] = await Promise.all([listStoreProducts(store, session), createInvoicesService(store, session).list()]);
  return { products, invoices };
}
