import { WorkspaceStore } from './WorkspaceStore';

export interface ActivityRow {
  time: string;
  activity: string;
  reference: string;
  user: string;
  status: string;
}

const KEPT_ROWS = 50;

/** Newest first in the store's workspace record, the newest 50 only. */
export function recordLocalActivity(storeId: string, row: ActivityRow, storage?: Storage): void {
  new WorkspaceStore(storeId, storage).update((data) => {
    const earlier = Array.isArray(data.activity) ? data.activity : [];
    return { ...data, activity: [row, ...earlier].slice(0, KEPT_ROWS) };
  });
}
