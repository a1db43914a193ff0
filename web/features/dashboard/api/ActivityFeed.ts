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
  /** Called once a snapshot is shown: the demo feed keeps the rows it showed, the service's log needs nothing. */
  keepShown(activity: readonly ActivityRow[]): void;
  appendActivity(row: ActivityRow): void;
}
