import type { ActivityRow } from '../../../core/demo/ActivityRow';
import type { DashboardSnapshot } from '../model/DashboardSnapshot';
import type { FeedReads } from '../model/FeedReads';
import type { StoreLists } from '../model/StoreLists';

/** The dashboard's picture of one store: the store's lists, which the session holds, and what the feed reads itself. */
export interface ActivityFeed {
  /** Transit and the activity, each failing alone and softly. */
  readActivity(): Promise<FeedReads>;
  /** Made again whenever a list changes, so a write put in place shows without reading anything. */
  snapshot(lists: StoreLists, reads: FeedReads, now: Date): DashboardSnapshot;
  appendActivity(row: ActivityRow): void;
}
