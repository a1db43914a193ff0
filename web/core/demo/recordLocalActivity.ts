import type { ActivityRow } from './ActivityRow';
import { SAMPLE_ACTIVITY } from './sampleActivity';
import { WorkspaceStore } from './WorkspaceStore';

const KEPT_ROWS = 50;

/** Newest first in the store's workspace record, the newest 50 only; a store without any starts from the demo rows. */
export function recordLocalActivity(storeId: string, row: ActivityRow, storage?: Storage): void {
  new WorkspaceStore(storeId, storage).update((data) => {
    const earlier = Array.isArray(data.activity) ? (data.activity as ActivityRow[]) : SAMPLE_ACTIVITY;
    return { ...data, activity: [row, ...earlier].slice(0, KEPT_ROWS) };
  });
}
