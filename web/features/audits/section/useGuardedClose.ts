import { useCallback } from 'react';

/** A close that does nothing while something is busy. */
export function useGuardedClose(onClose: () => void, busy: boolean): () => void {
  return useCallback(() => {
    if (!busy) onClose();
  }, [onClose, busy]);
}
