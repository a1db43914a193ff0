import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useThenRefresh } from '../session/useThenRefresh';
import type { SectionData } from './SectionData';
import type { SectionDataStatus } from './SectionDataStatus';

export interface SectionDataOptions<Data> {
  /** Loads everything the section shows; a new function (another store, another session) starts over. */
  load: () => Promise<Data>;
  /** What the section shows before the first answer and after switching stores. */
  empty: Data;
  /** The failure's text, in the section's words. */
  errorText: (failure: unknown) => string;
}

/**
 * A section's data: loaded when the section opens, reloaded after every write, the rows kept on screen while it
 * reloads. Only the newest load's answer counts: an earlier one that comes back late is dropped.
 */
export function useSectionData<Data>({ load, empty, errorText }: SectionDataOptions<Data>): SectionData<Data> {
  const [data, setData] = useState<Data>(empty);
  const [status, setStatus] = useState<SectionDataStatus>('loading');
  const [error, setError] = useState<string | null>(null);
  const latest = useRef(0);
  // The section words its failures afresh each render; the newest wording counts without reloading.
  const wording = useRef(errorText);
  wording.current = errorText;

  const refresh = useCallback(async () => {
    const read = ++latest.current;
    try {
      const answer = await load();
      if (read !== latest.current) return;
      setData(answer);
      setError(null);
      setStatus('ready');
    } catch (failure) {
      if (read !== latest.current) return;
      setError(wording.current(failure));
      setStatus('error');
    }
  }, [load]);

  const emptyRef = useRef(empty);
  emptyRef.current = empty;
  useEffect(() => {
    setData(emptyRef.current);
    setStatus('loading');
    void refresh();
    // A load still under way when the section closes answers nobody.
    return () => {
      latest.current++;
    };
  }, [refresh]);

  const afterWrite = useThenRefresh(refresh);

  return useMemo(() => ({ status, error, data, refresh, afterWrite }), [status, error, data, refresh, afterWrite]);
}
