import type { HostGlobal } from './hostGlobal';

function hostGlobal(): HostGlobal | undefined {
  return typeof window === 'undefined' ? undefined : window.__QMH_HOST__;
}

export function isDesktopHost(): boolean {
  return hostGlobal() !== undefined;
}

/**
 * Calls a native command ("print_labels") or a host operation ("plugin:http|fetch").
 * The host rejects with its error text; outside the host the call rejects at once.
 */
export function invoke<T = unknown>(name: string, args?: object): Promise<T> {
  const host = hostGlobal();
  if (!host) {
    return Promise.reject(new Error(`The desktop host is not available: cannot run "${name}" in a browser.`));
  }
  return host.invoke(name, args) as Promise<T>;
}
