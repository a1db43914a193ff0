/** A random UUID where the platform offers one; else a time-and-random text. */
export function newQueueItemId(platform: { randomUUID?: () => string } = globalThis.crypto ?? {}): string {
  if (typeof platform.randomUUID === 'function') return platform.randomUUID();
  return `queue-${Date.now()}-${Math.random().toString(36).split('.')[1] ?? ''}`;
}
