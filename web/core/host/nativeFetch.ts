import { isDesktopHost } from './hostBridge';
import { nativeFetchRequest } from './nativeFetchRequest';

function urlOf(input: RequestInfo | URL): string {
  if (typeof input === 'string') return input;
  if (input instanceof URL) return input.href;
  return input.url;
}

/**
 * Replaces the global `fetch` once at start: inside the desktop host every "https://" request
 * goes through the host's HTTP client; everything else, and everything outside the host, uses
 * the page's own `fetch`. Both arguments pass unchanged either way.
 */
export function installNativeFetch(): void {
  const pageFetch = globalThis.fetch.bind(globalThis);
  globalThis.fetch = (input: RequestInfo | URL, init?: RequestInit) => {
    if (urlOf(input).startsWith('https://') && isDesktopHost()) return nativeFetchRequest(input, init);
    return pageFetch(input, init);
  };
}
