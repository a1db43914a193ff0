import { isDesktopHost } from './hostBridge';

export interface HostChannel {
  /** Passed to a host operation among its arguments. */
  id: number;
  close(): void;
}

/** A channel on which the host sends a long operation's progress to the page, in order. */
export function openChannel(onMessage: (message: unknown) => void): HostChannel {
  const host = isDesktopHost() ? window.__QMH_HOST__ : undefined;
  if (!host?.createChannel) throw new Error('The desktop host is not available: cannot open a channel in a browser.');
  const id = host.createChannel(onMessage);
  return { id, close: () => host.closeChannel?.(id) };
}
