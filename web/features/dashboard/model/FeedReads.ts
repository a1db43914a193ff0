import type { ActivityRow } from '../../../core/demo/ActivityRow';
import type { ShipmentRow } from './ShipmentRow';

/** What the dashboard's feed reads itself, beside the store's lists that the session holds. */
export interface FeedReads {
  shipments: ShipmentRow[];
  /** Newest first, as delivered. */
  activity: ActivityRow[];
  /** The service's activity log could not be read; never set in demo mode. */
  activityFailed?: boolean;
}

export const NO_FEED_READS: FeedReads = { shipments: [], activity: [] };
