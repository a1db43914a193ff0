// One table for both dashboard feeds: the demo one in Vitest, the service's against the stand-in.
import { expect } from 'vitest';
import { serviceContract } from '../../../../core/service/testing/serviceContract';
import type { StoreLists } from '../../model/StoreLists';
import type { ActivityFeed } from '../ActivityFeed';
import { snapshotOf } from './snapshotOf';

/** A feed with the store's lists as the session holds them. */
export interface FeedUnderTest {
  feed: ActivityFeed;
  lists: StoreLists;
}

const rowsOf = (snapshot: { activity: ReadonlyArray<{ activity: string; reference: string }> }) =>
  snapshot.activity.map((row) => `${row.activity} ${row.reference}`);

export function feedContract(title: string, fresh: () => Promise<FeedUnderTest>): void {
  serviceContract<FeedUnderTest>(title, fresh, [
    {
      title: 'an opening shows the store’s lists and its activity, the log read',
      act: async ({ feed, lists }) => {
        const snapshot = await snapshotOf(feed, lists);
        expect(snapshot.inventory).toEqual(lists.products);
        expect(snapshot.invoices.map((row) => row.id)).toEqual(lists.invoices.map((invoice) => invoice.id));
        expect(snapshot.activityFailed).toBeFalsy();
        expect(snapshot.activity.length).toBeGreaterThan(0);
      },
      outcome: 'done',
    },
    {
      title: 'a second opening shows the same activity, each row once',
      act: async ({ feed, lists }) => {
        const first = rowsOf(await snapshotOf(feed, lists));
        const second = rowsOf(await snapshotOf(feed, lists));
        expect(second).toEqual(first);
        expect(new Set(second).size).toBe(second.length);
      },
      outcome: 'done',
    },
    {
      title: 'a list changed in place shows in a snapshot made again, without a new read',
      act: async ({ feed, lists }) => {
        const reads = await feed.readActivity();
        const fewer = { ...lists, invoices: lists.invoices.slice(1) };
        expect(lists.invoices.length).toBeGreaterThan(0);
        expect(feed.snapshot(fewer, reads, new Date()).invoices.map((row) => row.id)).toEqual(fewer.invoices.map((invoice) => invoice.id));
      },
      outcome: 'done',
    },
    {
      title: 'each shipment shows once, never more received than sent',
      act: async ({ feed }) => {
        const { shipments } = await feed.readActivity();
        expect(new Set(shipments.map((shipment) => shipment.id)).size).toBe(shipments.length);
        for (const shipment of shipments) expect(shipment.receivedQuantity).toBeLessThanOrEqual(shipment.quantity);
      },
      outcome: 'done',
    },
  ]);
}
