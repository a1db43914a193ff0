import { useCallback, useEffect, useRef } from 'react';

/** Runs of a load where only the newest may still set state, and none after unmounting. */
export function useLatestRun() {
  const run = useRef(0);
  useEffect(() => () => void (run.current += 1), []);
  return useCallback(() => {
    const mine = ++run.current;
    return () => mine === run.current;
  }, []);
}
