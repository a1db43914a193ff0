import { useEffect, useState, type Dispatch, type SetStateAction } from 'react';
import type { CrmRecord } from '../model/crmRecords';
import { readStored, writeStored } from './crmStorage';
import { mergeStoredList, parseStoredList } from './mergeStoredList';

/** Read once at mount over the seeds; written whole after the first render and after every change. */
export function usePersistentList<T extends CrmRecord>(
  key: string,
  seeds: readonly T[],
  onWriteRefused: () => void,
): [T[], Dispatch<SetStateAction<T[]>>] {
  const [list, setList] = useState(() => mergeStoredList(seeds, parseStoredList<T>(readStored(key))));
  useEffect(() => {
    if (!writeStored(key, JSON.stringify(list))) onWriteRefused();
  }, [key, list, onWriteRefused]);
  return [list, setList];
}
