import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useThenRefresh } from '../session/useThenRefresh';
import type { SectionData } from './SectionData';
import type { SectionDataStatus } from './SectionDataStatus';

/** A load that reads for a query must be given one; a load without one needs none. */
type QueryOption<Query> = undefined extends Query ? { query?: Query } : { query: Query };

export type SectionDataOptions<Data, Query = undefined> = QueryOption<Query> & {
  /** Loads everything the section shows for the query; a new function (another store, another session) starts over. */
  load: (query: Query) => Promise<Data>;
  /** What the section shows before the first answer and after switching stores. */
  empty: Data;
  /** The failure's text, in the section's words; asked at each render, so it follows the language shown. */
  errorText: (failure: unknown) => string;
};

/**
 * A section's data: loaded when the section opens, reloaded after every write and for every new query (a page,
 * a filter, the language), the rows kept on screen while it reads. Only the newest read's answer counts: an
 * earlier one that comes back late is dropped.
 */
export function useSectionData<Data, Query = undefined>(options: SectionDataOptions<Data, Query>): SectionData<Data> {
  const { load, empty, errorText } = options;
  const query = options.query as Query;
  const [data, setData] = useState<Data>(empty);
  const [status, setStatus] = useState<SectionDataStatus>('loading');
  // The failure itself, so its text is worded afresh at each render.
  const [failure, setFailure] = useState<{ reason: unknown } | null>(null);
  const [reading, setReading] = useState(true);
  const latest = useRef(0);
  const currentQuery = useRef(query);
  currentQuery.current = query;

  const refresh = useCallback(async () => {
    const read = ++latest.current;
    setReading(true);
    try {
      const answer = await load(currentQuery.current);
      if (read !== latest.current) return;
      setData(answer);
      setFailure(null);
      setStatus('ready');
    } catch (reason) {
      if (read !== latest.current) return;
      setFailure({ reason });
      setStatus('error');
    }
    setReading(false);
  }, [load]);

  const emptyRef = useRef(empty);
  emptyRef.current = empty;
  const readFor = useRef(query);
  useEffect(() => {
    readFor.current = currentQuery.current;
    setData(emptyRef.current);
    setFailure(null);
    setStatus('loading');
    void refresh();
    // A load still under way when the section closes answers nobody.
    return () => {
      latest.current++;
    };
  }, [refresh]);

  useEffect(() => {
    if (Object.is(readFor.current, query)) return;
    readFor.current = query;
    void refresh();
  }, [query, refresh]);

  const afterWrite = useThenRefresh(refresh);
  const update = useCallback((change: (data: Data) => Data) => setData((current) => change(current)), []);
  const error = failure === null ? null : errorText(failure.reason);

  return useMemo(() => ({ status, error, data, reading, refresh, afterWrite, update }), [status, error, data, reading, refresh, afterWrite, update]);
}
