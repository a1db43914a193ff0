import { useCallback, useMemo } from 'react';
import { useSectionData } from '../../../core/section/useSectionData';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import { createActivityFeed } from '../api/createActivityFeed';
import { EMPTY_SNAPSHOT } from '../model/DashboardSnapshot';
import { dashboardText } from './dashboardText';

const errorText = (failure: unknown) =>
  failure instanceof Error && failure.message ? failure.message : dashboardText('loadError.fallback');

/** The store's picture, read again for a new store or session and on retry; a late answer of an older read is dropped. */
export function useDashboardSnapshot() {
  const session = useApiSession();
  const { currentStore } = useStore();
  const feed = useMemo(() => createActivityFeed(currentStore, session), [currentStore, session]);
  const load = useCallback(() => feed.getSnapshot(), [feed]);
  const data = useSectionData({ load, empty: EMPTY_SNAPSHOT, errorText });
  // While a retry reads, the section waits as it did at first instead of showing the failure.
  const failed = data.status === 'error' && !data.reading;
  const ready = data.status === 'ready';
  return { snapshot: ready ? data.data : EMPTY_SNAPSHOT, ready, failed, error: failed ? data.error : null, retry: data.refresh };
}
