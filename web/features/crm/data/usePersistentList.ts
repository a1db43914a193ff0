import { useEffect, useState, type Dispatch, type SetStateAction } from 'react';
import type { z } from 'zod';
import type { CrmRecord } from '../model/crmRecords';
import { readStored, writeStored } from './crmStorage';
import { mergeIncomingList, mergeStoredList, parseStoredList } from './mergeStoredList';

/**
 * Read at mount over the seeds; written whole after the first render and after every change. What another
 * window writes to the same key is read in as it happens, so the next write here carries its records too.
 */
export function usePersistentList<T extends CrmRecord>(
  key: string,
  seeds: readonly T[],
  record: z.ZodType<T>,
  onWriteRefused: () => void,
): [T[], Dispatch<SetStateAction<T[]>>] {
  const [list, setList] = useState(() => mergeStoredList(seeds, parseStoredList(readStored(key), record)));
  useEffect(() => {
    if (!writeStored(key, JSON.stringify(list))) onWriteRefused();
  }, [key, list, onWriteRefused]);
  useEffect(() => {
    const readIn = (event: StorageEvent) => {
      if (event.key !== key || event.newValue === null) return;
      const incoming = parseStoredList(event.newValue, record);
      setList((current) => mergeIncomingList(current, incoming));
    };
    window.addEventListener('storage', readIn);
    return () => window.removeEventListener('storage', readIn);
  }, [key, record]);
  return [list, setList];
}
