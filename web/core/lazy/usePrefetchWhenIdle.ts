import { useEffect } from 'react';

/** How long after its first render a screen leaves the main thread to its own work, where no idle callback is. */
const FALLBACK_DELAY_MS = 500;

/**
 * Calls `prefetch` once, when the page is first idle after the component has mounted (its own reads have gone
 * out first). A failed prefetch is dropped: what it fetches is fetched again when it is needed.
 */
export function usePrefetchWhenIdle(prefetch: () => Promise<unknown>): void {
  useEffect(() => {
    const run = () => void prefetch().catch(() => undefined);
    if (typeof window.requestIdleCallback === 'function') {
      const handle = window.requestIdleCallback(run, { timeout: 2_000 });
      return () => window.cancelIdleCallback(handle);
    }
    const handle = window.setTimeout(run, FALLBACK_DELAY_MS);
    return () => window.clearTimeout(handle);
  }, [prefetch]);
}
