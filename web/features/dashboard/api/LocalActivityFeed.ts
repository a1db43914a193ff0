import type { ActivityRow } from '../../../core/demo/ActivityRow';
import { recordLocalActivity } from '../../../core/demo/recordLocalActivity';
import { SAMPLE_ACTIVITY } from '../../../core/demo/sampleActivity';
import { SAMPLE_SHIPMENTS } from '../../../core/demo/sampleShipments';
import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import type { Store } from '../../../core/session/Store';
import { toDashboardInvoice, type LegacyInvoiceRow } from '../../invoices/index';
import type { DashboardSnapshot } from '../model/DashboardSnapshot';
import type { FeedReads } from '../model/FeedReads';
import type { ShipmentRow } from '../model/ShipmentRow';
import type { StoreLists } from '../model/StoreLists';
import { revenueSeries } from '../rules/revenueSeries';

export const LEGACY_ACTIVITY_KEY = 'qmh_dashboard_activity_';
export const LEGACY_SHIPMENTS_KEY = 'qmh_shipments_';
/** The customer the demo rows name. */
const DEMO_CUSTOMER = 'CUST-0198';

const keyOf = (row: ActivityRow) => `${row.activity}-${row.reference}`;

/** Each key once, at the place it first takes, with the content it last has. */
function mergeRows(rows: readonly ActivityRow[]): ActivityRow[] {
  const merged = new Map<string, ActivityRow>();
  for (const row of rows) merged.set(keyOf(row), row);
  return [...merged.values()];
}

/** The dashboard in demo mode, on the web view's local storage: the store's rows and the demo ones. */
export class LocalActivityFeed {
  private readonly workspace: WorkspaceStore;

  constructor(
    private readonly store: Store,
    private readonly storage: Storage = localStorage,
  ) {
    this.workspace = new WorkspaceStore(store.id, storage);
  }

  readActivity(): Promise<FeedReads> {
    return Promise.resolve({ shipments: this.shipments(), activity: this.storedRows() });
  }

  snapshot({ products, invoices }: StoreLists, { shipments, activity: storedRows }: FeedReads, now: Date): DashboardSnapshot {
    const rows = invoices.map((invoice) => toDashboardInvoice(invoice, now));
    const known = new Set([
      ...products.map((product) => product.sku),
      ...rows.map((row) => row.id),
      ...invoices.map((invoice) => invoice.number),
      ...shipments.map((shipment) => shipment.id),
      DEMO_CUSTOMER,
    ]);
    const stored = storedRows.filter((row) => known.has(row.reference));
    const activity = mergeRows([...stored, ...demoRows(rows)]);
    return { inventory: products, invoices: rows, shipments, activity, revenue: revenueSeries(rows) };
  }

  /** Keeps the rows it showed, so a row recorded later goes before them and never beside a second demo twin. */
  keepShown(activity: readonly ActivityRow[]): void {
    this.workspace.update((data) => ({ ...data, activity: [...activity] }));
  }

  appendActivity(row: ActivityRow): void {
    recordLocalActivity(this.store.id, row, this.storage);
  }

  private shipments(): ShipmentRow[] {
    const legacy = this.workspace.readLegacy(LEGACY_SHIPMENTS_KEY + this.store.id);
    return Array.isArray(legacy) ? (legacy as ShipmentRow[]) : [...SAMPLE_SHIPMENTS];
  }

  private storedRows(): ActivityRow[] {
    const field = this.workspace.read().activity;
    if (Array.isArray(field)) return field as ActivityRow[];
    const legacy = this.workspace.readLegacy(LEGACY_ACTIVITY_KEY + this.store.id);
    return Array.isArray(legacy) ? (legacy as ActivityRow[]) : [];
  }
}

/** The demo rows, their invoice row naming the store's first invoice. */
function demoRows(invoices: readonly LegacyInvoiceRow[]): ActivityRow[] {
  const first = invoices[0]?.id;
  return SAMPLE_ACTIVITY.map((row) => (first !== undefined && row.reference.startsWith('INV-') ? { ...row, reference: first } : row));
}
