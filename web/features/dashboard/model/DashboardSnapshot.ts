import type { LegacyInvoiceRow } from '../../invoices/index';
import type { Product } from '../../inventory/index';
import type { FeedActivityRow } from './FeedActivityRow';
import type { RevenuePoint } from './RevenuePoint';
import type { ShipmentRow } from './ShipmentRow';

/** One picture of the current store for the dashboard. */
export interface DashboardSnapshot {
  inventory: Product[];
  invoices: LegacyInvoiceRow[];
  shipments: ShipmentRow[];
  /** Newest first, as delivered. */
  activity: FeedActivityRow[];
  /** The service's activity log could not be read; never set in demo mode. */
  activityFailed?: boolean;
  revenue: RevenuePoint[];
}

export const EMPTY_SNAPSHOT: DashboardSnapshot = { inventory: [], invoices: [], shipments: [], activity: [], revenue: [] };
