// The dashboard's feed against the running stand-in: the sample log with its actors, a write of this session
// appearing first with the invoice's status, and another workspace's log kept apart.
import { beforeEach, describe, expect, it } from 'vitest';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR, MAIN, NORTHWIND, NORTHWIND_SHOP } from '../../../core/session/testing/standInStores';
import { createActivityFeed } from './createActivityFeed';
import { snapshotOf, storeListsOf } from './testing/snapshotOf';

/** One opening of the dashboard of a store of a signed-in workspace. */
async function dashboardOf(store: Store, tenantId: string) {
  const session = createInventoryHostApi(tenantId);
  return snapshotOf(createActivityFeed(store, session), await storeListsOf(store, session));
}

const PENDING_INVOICE = '5eed0000-0000-4000-8000-0000000f0002';

beforeEach(async () => {
  await resetStandIn();
});

describe('the dashboard feed against the stand-in', () => {
  it('shows the sample log newest first, naming API keys and deleted users', async () => {
    await signInToStandIn('rita.readonly', HARBOR);
    const snapshot = await dashboardOf(MAIN, HARBOR);
    expect(snapshot.activityFailed).toBe(false);
    expect(snapshot.activity.map((row) => row.activity)).toEqual([
      'Invoice payment',
      'Invoice status changed',
      'Customer updated',
      'Invoice sent',
      'Invoice created',
      'Category updated',
      'Product created',
      // The workspace's storefront sites write to the same log.
      'Site updated',
      'Site created',
      'Site status changed',
      'Site created',
    ]);
    expect(snapshot.activity.find((row) => row.activity === 'Category updated')?.user).toBe('API key');
    expect(snapshot.activity.find((row) => row.activity === 'Invoice status changed')?.user).toBe('Unknown user');
    expect(snapshot.activity.find((row) => row.activity === 'Product created')?.reference).toBe('QMH-1042');
    expect(snapshot.inventory.length).toBeGreaterThan(0);
  });

  it('puts a payment of this session first, with its actor', async () => {
    await signInToStandIn('sam.staff', HARBOR);
    const session = createInventoryHostApi(HARBOR);
    await session.request!(`/api/v1/invoices/${PENDING_INVOICE}/payments`, {
      method: 'POST',
      body: JSON.stringify({ amount: 5, paid_at: new Date().toISOString().slice(0, 10), method: 'Card', note: null }),
    });
    const [newest] = (await dashboardOf(MAIN, HARBOR)).activity;
    expect(newest).toMatchObject({ activity: 'Invoice payment', user: 'Sam Staff', entityType: 'Invoice', entityId: PENDING_INVOICE, invoiceStatus: 'Pending' });
  });

  it('keeps another workspace’s log apart', async () => {
    await signInToStandIn('max.multi', NORTHWIND);
    const snapshot = await dashboardOf(NORTHWIND_SHOP, NORTHWIND);
    expect(snapshot.activity.map((row) => [row.activity, row.user])).toEqual([['Invoice created', 'Max Multi']]);
  });
});
