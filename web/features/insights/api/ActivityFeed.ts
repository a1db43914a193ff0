import type { ActivityRow } from '../../../core/demo/ActivityRow';
import type { DashboardSnapshot } from '../model/DashboardSnapshot';

/** The dashboard's picture of one store in one call. */
export interface ActivityFeed {
  getSnapshot(): Promise<DashboardSnapshot>;
  appendActivity(row: ActivityRow): void;
}
