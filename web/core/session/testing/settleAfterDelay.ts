import { vi } from 'vitest';

/** Lets a local service's pretend network delay pass on fake timers, then gives what the call ended with. */
export async function settleAfterDelay<T>(work: Promise<T>, delayMs: number): Promise<T> {
  const outcome = work.then(
    (value) => ({ value }),
    (error: unknown) => ({ error }),
  );
  await vi.advanceTimersByTimeAsync(delayMs);
  const ended = await outcome;
  if ('error' in ended) throw ended.error;
  return ended.value;
}
