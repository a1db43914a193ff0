import { beforeEach, describe, expect, it } from 'vitest';
import type { ActivityRow } from '../../../core/demo/ActivityRow';
import { recordLocalActivity } from '../../../core/demo/recordLocalActivity';
import { SAMPLE_ACTIVITY } from '../../../core/demo/sampleActivity';
import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import { DEMO_STORES } from '../../../core/session/demoStores';
import type { Store } from '../../../core/session/Store';
import { anInvoice } from '../../invoices/testing';
import type { Product } from '../../inventory/index';
import { activityNavigation } from '../rules/activityNavigation';
import { createActivityFeed } from './createActivityFeed';
import { LEGACY_ACTIVITY_KEY, LocalActivityFeed } from './LocalActivityFeed';
import { snapshotOf, storeListsOf } from './testing/snapshotOf';

const STORE = { id: 'store-test', name: 'Test Store' } as Store;
const FIRST_INVOICE = 'inv-main-4101';

const rowOf = (activity: string, reference: string, user = 'Rosa'): ActivityRow => ({ time: '9:00 AM', activity, reference, user, status: 'Completed' });
const stored = () => new WorkspaceStore(STORE.id).read().activity as ActivityRow[] | undefined;
const LISTS = {
  products: [{ sku: 'QMH-1042' } as Product],
  invoices: [anInvoice({ id: FIRST_INVOICE, number: 'INV-2026-4101' }), anInvoice({ id: 'inv-2', number: 'INV-2026-0002' })],
};
const shown = () => snapshotOf(new LocalActivityFeed(STORE), LISTS);
const references = (rows: readonly ActivityRow[]) => rows.map((row) => row.reference);
const DEMO_REFERENCES = SAMPLE_ACTIVITY.map((row) => (row.reference.startsWith('INV-') ? FIRST_INVOICE : row.reference));

beforeEach(() => localStorage.clear());

describe('the demo activity', () => {
  it('shows the demo rows, their invoice row naming the first invoice, and writes them back', async () => {
    const { activity } = await shown();
    expect(references(activity)).toEqual(DEMO_REFERENCES);
    expect(stored()).toEqual(activity);
  });

  it('keeps stored rows of known references before the demo rows and drops the others', async () => {
    new WorkspaceStore(STORE.id).update((data) => ({
      ...data,
      activity: [rowOf('Units received', 'QMH-1042'), rowOf('Product deleted', 'QMH-GONE'), rowOf('Invoice paid', 'INV-2026-0002'), rowOf('Transfer', 'SHP-2026-0047')],
    }));
    const { activity } = await shown();
    expect(references(activity)).toEqual(['QMH-1042', 'INV-2026-0002', 'SHP-2026-0047', ...DEMO_REFERENCES]);
  });

  it('keeps a stored row with a demo twin at its own place with the demo content', async () => {
    const demo = SAMPLE_ACTIVITY[4];
    new WorkspaceStore(STORE.id).update((data) => ({ ...data, activity: [rowOf('Units received', 'QMH-1042'), { ...demo, user: 'Someone else' }] }));
    const { activity } = await shown();
    expect(activity[1]).toEqual(demo);
    expect(activity.filter((row) => row.reference === demo.reference)).toHaveLength(1);
    expect(activity).toHaveLength(1 + SAMPLE_ACTIVITY.length);
  });

  it('reads the older list only when the field is missing', async () => {
    localStorage.setItem(LEGACY_ACTIVITY_KEY + STORE.id, JSON.stringify([rowOf('Units received', 'QMH-1042')]));
    expect(references((await shown()).activity)[0]).toBe('QMH-1042');
    new WorkspaceStore(STORE.id).update((data) => ({ ...data, activity: [] }));
    expect(references((await shown()).activity)).toEqual(DEMO_REFERENCES);
  });
});

describe('the demo store', () => {
  it('opens the demo invoice row’s invoice, whose id is written in lower case', async () => {
    const store = DEMO_STORES[0];
    const snapshot = await snapshotOf(createActivityFeed(store, null), await storeListsOf(store, null));
    const created = snapshot.activity.find((row) => row.activity === 'Invoice created')!;
    expect(created.reference).toBe(snapshot.invoices[0].id);
    expect(created.reference).toMatch(/^inv-/);
    expect(activityNavigation(created)).toEqual({ section: 'invoices', action: 'show-invoice', invoiceId: created.reference });
    expect(snapshot.revenue.length).toBeGreaterThan(0);
  });
});

describe('recordLocalActivity', () => {
  it('puts the first row of a store before the six demo rows', () => {
    recordLocalActivity(STORE.id, rowOf('Units received', 'QMH-1042'));
    expect(references(stored()!)).toEqual(['QMH-1042', ...SAMPLE_ACTIVITY.map((row) => row.reference)]);
  });

  it('drops the oldest row at the 51st and keeps the store’s other fields', () => {
    new WorkspaceStore(STORE.id).update((data) => ({ ...data, products: ['kept'], activity: [] }));
    for (let n = 1; n <= 51; n += 1) recordLocalActivity(STORE.id, rowOf('Units received', `SKU-${n}`));
    const rows = stored()!;
    expect(rows).toHaveLength(50);
    expect(rows[0].reference).toBe('SKU-51');
    expect(rows[49].reference).toBe('SKU-2');
    expect(new WorkspaceStore(STORE.id).read().products).toEqual(['kept']);
  });
});
