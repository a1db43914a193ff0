import { useCallback, useEffect, useMemo } from 'react';
import { useReadAgainstHeld } from '../../../core/data/useReadAgainstHeld';
import { statusOfAll } from '../../../core/section/statusOfAll';
import { useSectionData } from '../../../core/section/useSectionData';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { useStore } from '../../../core/session/useStore';
import { useInvoiceList } from '../../invoices/index';
import { useStoreCatalogue } from '../../inventory/index';
import { createActivityFeed } from '../api/createActivityFeed';
import { EMPTY_SNAPSHOT } from '../model/DashboardSnapshot';
import { NO_FEED_READS } from '../model/FeedReads';
import { dashboardText } from './dashboardText';

/** The session's name for the store's transit and activity as the dashboard reads them. */
const FEED_READS = 'feed';

const errorText = (failure: unknown) =>
  failure instanceof Error && failure.message ? failure.message : dashboardText('loadError.fallback');

/**
 * The store's picture: the catalogue and the invoices from the session's lists (one read shared with the other
 * sections, a write put in place there showing here), transit and the activity read on each opening, as
 * conditional reads against what the session holds.
 */
export function useDashboardSnapshot() {
  const session = useApiSession();
  const { currentStore } = useStore();
  const feed = useMemo(() => createActivityFeed(currentStore, session), [currentStore, session]);
  const catalogue = useStoreCatalogue(errorText);
  const invoices = useInvoiceList(errorText);
  const read = useCallback(
    (through: InventoryHostApi | null) => (through ? createActivityFeed(currentStore, through) : feed).readActivity(),
    [currentStore, feed],
  );
  const load = useReadAgainstHeld(FEED_READS, read);
  const activity = useSectionData({ load, empty: NO_FEED_READS, errorText, share: FEED_READS, askEachTime: true });
  const reads = [catalogue, invoices, activity];
  const { status, error, reading } = statusOfAll(reads);
  // While a retry reads, the section waits as it did at first instead of showing the failure.
  const failed = status === 'error' && !reading;
  const ready = status === 'ready';
  const snapshot = useMemo(
    () => (ready ? feed.snapshot({ products: catalogue.data, invoices: invoices.data }, activity.data, new Date()) : EMPTY_SNAPSHOT),
    [ready, feed, catalogue.data, invoices.data, activity.data],
  );
  useEffect(() => {
    if (ready) feed.keepShown(snapshot.activity);
  }, [ready, feed, snapshot]);
  // Only what failed is read again: a list that came is the session's and stays.
  const retry = () => Promise.all(reads.filter((read) => read.status === 'error').map((read) => read.refresh()));
  return { snapshot, ready, failed, error: failed ? error : null, retry };
}
