import { hashKey, useQuery, type QueryKey } from '@tanstack/react-query';
import { useCallback, useId, useMemo, useRef, useState } from 'react';
import { sharedListKey } from '../data/sessionKeys';
import { useSessionClient } from '../data/useSessionClient';
import { useSessionScope } from '../data/useSessionScope';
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
  /**
   * The name of a list the session shares: every reader under this name, in this store, gets one read and the
   * same answer, and a change put in place reaches them all. Every reader of a name must load the same list.
   */
  share?: string;
  /**
   * A shared list whose every query (a page, a search) is asked of the service each time it is shown, as a
   * private reader's is, rather than counting as current for a while; the session holds it all the same, so
   * the question is a conditional one and what it held shows meanwhile. The window's focus does not ask.
   */
  askEachTime?: boolean;
};

const PRIVATE = 'reader';

/** A private reader's key: its own, and new for each new load function, so another store's rows never show. */
function useReaderKey(load: unknown): readonly unknown[] {
  const reader = useId();
  const [source, setSource] = useState({ load, generation: 0 });
  if (source.load !== load) setSource({ load, generation: source.generation + 1 });
  return [PRIVATE, reader, source.load === load ? source.generation : source.generation + 1];
}

/** A read of another query of the same list keeps the rows on screen; a read of another list does not. */
function sameList(previous: QueryKey | undefined, next: readonly unknown[], parts: number): boolean {
  return previous !== undefined && next.slice(0, parts).every((part, index) => previous[index] === part);
}

/**
 * A section's data: loaded when the section opens, and for every new query (a page, a filter, the language),
 * the rows kept on screen while it reads; after a write, read again here and marked for reading again wherever
 * else it is shown. Only the newest read's answer counts: an earlier one that comes back late is dropped. A
 * shared list is read once for the session and read again, in the background, when a reader opens it stale.
 */
export function useSectionData<Data, Query = undefined>(options: SectionDataOptions<Data, Query>): SectionData<Data> {
  const { load, empty, errorText, share, askEachTime = false } = options;
  const query = options.query as Query;
  const client = useSessionClient();
  const scope = useSessionScope();
  // A shared list is named by its key, whichever reader's function reads it.
  const readerKey = useReaderKey(share === undefined ? load : null);
  const listKey = share === undefined ? readerKey : sharedListKey(scope, share);
  // A list without a query is kept under the list's own key, where a write elsewhere finds it.
  const wanted = query === undefined ? listKey : [...listKey, query];
  // One key value for as long as it names the same read, so the callbacks below stay the same.
  const hash = hashKey(wanted);
  const queryKey = useMemo(() => wanted, [hash]);

  const result = useQuery<Data>(
    {
      queryKey,
      queryFn: () => load(query),
      placeholderData: (previous, previousQuery) => (sameList(previousQuery?.queryKey, queryKey, listKey.length) ? previous : undefined),
      // A private reader reads every query it is given and its answers die with it; a shared list lives for the session.
      ...(share === undefined || askEachTime ? { staleTime: 0, refetchOnWindowFocus: false } : {}),
      ...(share === undefined ? { gcTime: 0 } : {}),
    },
    client,
  );

  const { refetch } = result;
  const refresh = useCallback(async () => {
    await refetch();
  }, [refetch]);

  const afterWrite = useCallback(
    async <Result,>(write: Promise<Result>): Promise<Result> => {
      const answer = await write;
      await client.invalidateQueries({ queryKey: scope, refetchType: 'none' });
      await refetch();
      return answer;
    },
    [client, scope, refetch],
  );

  const update = useCallback(
    (change: (data: Data) => Data) => client.setQueryData<Data>(queryKey, (current) => change(current ?? empty)),
    [client, queryKey, empty],
  );

  const status: SectionDataStatus = result.status === 'error' ? 'error' : result.status === 'success' ? 'ready' : 'loading';
  const error = result.error === null ? null : errorText(result.error);
  // A new query that fails keeps the rows of the last answer of the list, as a failed reload does.
  const shown = useRef<{ list: string; data: Data } | null>(null);
  const list = hashKey(listKey);
  if (result.data !== undefined) shown.current = { list, data: result.data };
  const data = result.data ?? (shown.current?.list === list ? shown.current.data : empty);
  const reading = result.isFetching;

  return useMemo(() => ({ status, error, data, reading, refresh, afterWrite, update }), [status, error, data, reading, refresh, afterWrite, update]);
}
