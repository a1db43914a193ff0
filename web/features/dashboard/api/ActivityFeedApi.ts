import { API_ENDPOINTS } from '../../../core/api/endpoints';
import type { ActivityRow } from '../../../core/demo/ActivityRow';
import { localDateIso } from '../../../core/dates/localDateIso';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import { sessionCaller, type SessionCall } from '../../../core/session/sessionCaller';
import { withQuery } from '../../../core/session/withQuery';
import { invoiceDisplayStatus, toDashboardInvoice, type Invoice } from '../../invoices/index';
import type { TransitService } from '../../transit/index';
import type { ActivityLogEntry } from '../model/ActivityLogEntry';
import type { DashboardSnapshot } from '../model/DashboardSnapshot';
import type { FeedActivityRow } from '../model/FeedActivityRow';
import type { FeedReads } from '../model/FeedReads';
import type { ShipmentRow } from '../model/ShipmentRow';
import type { StoreLists } from '../model/StoreLists';
import { revenueSeries } from '../rules/revenueSeries';
import { toActivityRow } from '../rules/toActivityRow';
import { feedErrorVocabulary } from './feedErrorVocabulary';

const ACTIVITY_ROWS = 25;

interface ActivityLoad {
  rows: ActivityRow[];
  failed: boolean;
}

/** The dashboard over the REST service: the store's lists, its transit and the service's own log. */
export class ActivityFeedApi {
  private readonly request: SessionCall;

  constructor(
    session: InventoryHostApi,
    private readonly transit: Pick<TransitService, 'listBalances'>,
  ) {
    this.request = sessionCaller(session, (failure) => serviceErrorOf(failure, feedErrorVocabulary));
  }

  async readActivity(): Promise<FeedReads> {
    const [shipments, activity] = await Promise.all([this.loadShipments(), this.loadActivity(new Date())]);
    return { shipments, activity: activity.rows, activityFailed: activity.failed };
  }

  snapshot({ products, invoices }: StoreLists, reads: FeedReads, now: Date): DashboardSnapshot {
    const rows = invoices.map((invoice) => toDashboardInvoice(invoice, now));
    return {
      inventory: products,
      invoices: rows,
      shipments: reads.shipments,
      activity: withInvoiceStatus(reads.activity, invoices, now),
      activityFailed: reads.activityFailed,
      revenue: revenueSeries(rows),
    };
  }

  /** The service keeps its own log. */
  keepShown(): void {}

  appendActivity(): void {}

  private async loadShipments(): Promise<ShipmentRow[]> {
    try {
      const balances = await this.transit.listBalances();
      return balances
        .filter((balance) => balance.in_transit_quantity > 0)
        .map((balance) => ({
          id: balance.id,
          direction: 'Outgoing',
          product: balance.tenant_inventory_id,
          sku: balance.tenant_inventory_id,
          quantity: balance.in_transit_quantity,
          receivedQuantity: 0,
          origin: 'Inventory',
          destination: balance.transit_location_id,
          expectedDate: localDateIso(new Date(balance.updated_at)),
          carrier: '',
          trackingNumber: '',
          status: 'In transit',
        }));
    } catch {
      return [];
    }
  }

  private async loadActivity(now: Date): Promise<ActivityLoad> {
    try {
      const entries = await this.request<unknown>(withQuery(API_ENDPOINTS.activityLog.list, [['limit', ACTIVITY_ROWS]]));
      if (!Array.isArray(entries)) return { rows: [], failed: true };
      return { rows: (entries as ActivityLogEntry[]).map((entry) => toActivityRow(entry, now)), failed: false };
    } catch {
      return { rows: [], failed: true };
    }
  }
}

/** An invoice's row shows the invoice's status as the store lists it now; one it no longer lists has none. */
function withInvoiceStatus(rows: ActivityRow[], invoices: readonly Invoice[], now: Date): FeedActivityRow[] {
  const byId = new Map(invoices.map((invoice) => [invoice.id, invoice]));
  return rows.map((row) => {
    const invoice = row.entityType === 'Invoice' && row.entityId ? byId.get(row.entityId) : undefined;
    return invoice ? { ...row, invoiceStatus: invoiceDisplayStatus(invoice, now) } : row;
  });
}
