import { useCallback } from 'react';

/** Runs a write, then reloads the section's data; answers what the write answered. */
export function useThenRefresh(refresh: () => Promise<void>) {
  return useCallback(
    async <T,>(work: Promise<T>): Promise<T> => {
      const result = await work;
      await refresh();
      return result;
    },
    [refresh],
  );
}
