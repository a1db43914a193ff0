// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { fakeApiSession } from '../../../core/session/testing/fakeApiSession';
import { anInvoice } from '../../invoices/testing';
import type { Product } from '../../inventory/index';
import { API_ENDPOINTS } from '../../../core/api/endpoints';
import { ActivityFeedApi } from './ActivityFeedApi';
import { snapshotOf } from './testing/snapshotOf';

const entry = (entity_type: string, entity_id: string) => ({
  actor_name: 'Sam Staff', actor_identity: 'u-1', created_at: '2026-03-15T09:05:00Z', entity_type, entity_id, entity_label: 'L', action: 'create',
});
const balance = (id: string, in_transit_quantity: number) => ({
  id, tenant_id: 'ws-1', tenant_inventory_id: 'p-1', transit_location_id: 'loc-r', in_transit_quantity, created_at: '', updated_at: '2026-03-10T12:00:00Z',
});

interface Faults {
  log?: () => unknown;
  transit?: boolean;
}

const LISTS = { products: [{ sku: 'QMH-1042' } as Product], invoices: [anInvoice({ id: 'inv-1', status: 'Paid', balanceDue: 0 })] };

function feedWith(faults: Faults = {}) {
  const { session, calls } = fakeApiSession((call) => {
    if (call.path !== API_ENDPOINTS.activityLog.list) throw new Error(`unexpected ${call.path}`);
    if (faults.log) return faults.log();
    return [entry('Invoice', 'inv-1'), entry('Invoice', 'inv-gone'), entry('Customer', 'c-1')];
  });
  const feed = new ActivityFeedApi(session, {
    listBalances: async () => (faults.transit ? Promise.reject(new Error('transit down')) : [balance('b-1', 3), balance('b-2', 0)]),
  });
  return { feed, calls, snapshot: () => snapshotOf(feed, LISTS) };
}

describe('ActivityFeedApi', () => {
  it('reads 25 log entries and gives invoice rows the status of the store’s invoice', async () => {
    const { snapshot: open, calls } = feedWith();
    const snapshot = await open();
    expect(calls.map((call) => call.query)).toEqual([[['limit', '25']]]);
    expect(snapshot.activityFailed).toBe(false);
    expect(snapshot.activity.map((row) => row.invoiceStatus)).toEqual(['Paid', undefined, undefined]);
    expect(snapshot.shipments).toMatchObject([{ id: 'b-1', quantity: 3, status: 'In transit', destination: 'loc-r', expectedDate: '2026-03-10' }]);
    expect(snapshot.invoices).toHaveLength(1);
  });

  it.each([
    ['a failing log', { log: () => Promise.reject(new Error('500')) }],
    ['a log answer that is no list', { log: () => ({ items: [] }) }],
  ])('shows %s as an empty, failed activity and keeps the rest', async (_name, faults) => {
    const snapshot = await feedWith(faults).snapshot();
    expect(snapshot.activity).toEqual([]);
    expect(snapshot.activityFailed).toBe(true);
    expect(snapshot.inventory).toHaveLength(1);
  });

  it('gives no shipments when transit fails', async () => {
    const snapshot = await feedWith({ transit: true }).snapshot();
    expect(snapshot.shipments).toEqual([]);
    expect(snapshot.activity).toHaveLength(3);
  });

  it('gives an invoice row the status of the list it is shown over, without reading the log again', async () => {
    const { feed, calls } = feedWith();
    const reads = await feed.readActivity();
    const paid = feed.snapshot(LISTS, reads, new Date());
    const reopened = feed.snapshot({ ...LISTS, invoices: [anInvoice({ id: 'inv-1', status: 'Cancelled' })] }, reads, new Date());
    expect([paid, reopened].map((snapshot) => snapshot.activity[0].invoiceStatus)).toEqual(['Paid', 'Cancelled']);
    expect(reopened.invoices[0]).toMatchObject({ id: 'inv-1' });
    expect(calls).toHaveLength(1);
  });
});
