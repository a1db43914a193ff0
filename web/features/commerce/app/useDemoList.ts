import { useState } from 'react';
import type { z } from 'zod';
import { writeDemoList } from '../operations/demoListStore';
import { mergeSeedsById } from './mergeSeedsById';

/** A demo list over its seeds, written whole on every addition; a refused write keeps the list as it was. */
export function useDemoList<T extends { id: string }>(key: string, seeds: readonly T[], record: z.ZodType<T>): [T[], (item: T) => boolean] {
  const [list, setList] = useState(() => mergeSeedsById(key, seeds, record));
  const add = (item: T) => {
    const next = [item, ...list];
    if (!writeDemoList(key, next)) return false;
    setList(next);
    return true;
  };
  return [list, add];
}
