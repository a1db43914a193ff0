import { useCallback } from 'react';
import { withRecord } from './recordsById';

/** Waits for a write and puts the record it answered in place in the list, for every reader of it. */
export function usePutInPlace<Row extends { id: string }>(update: (change: (rows: Row[]) => Row[]) => void) {
  return useCallback(
    async <Answer extends Row>(write: Promise<Answer>): Promise<Answer> => {
      const record = await write;
      update((rows) => withRecord(rows, record));
      return record;
    },
    [update],
  );
}
