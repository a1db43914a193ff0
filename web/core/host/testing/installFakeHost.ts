import type { HostGlobal } from '../hostGlobal';

export type FakeHostHandler = (args: Record<string, unknown> | undefined) => unknown;

export interface FakeHostCall {
  name: string;
  args: Record<string, unknown> | undefined;
}

export interface FakeHost {
  calls: FakeHostCall[];
  uninstall(): void;
}

/**
 * Installs a stand-in for the host's global, answering each name from `handlers`.
 * Like the real host it rejects with plain text: unknown names with "Command <name> not found",
 * handlers that throw with their message.
 */
export function installFakeHost(handlers: Record<string, FakeHostHandler>): FakeHost {
  const calls: FakeHostCall[] = [];
  const host: HostGlobal = Object.freeze({
    invoke(name: string, args?: object): Promise<unknown> {
      const record = args as Record<string, unknown> | undefined;
      calls.push({ name, args: record });
      const handler = handlers[name];
      if (!handler) return Promise.reject(`Command ${name} not found`);
      return Promise.resolve()
        .then(() => handler(record))
        .catch((failure: unknown) => {
          throw failure instanceof Error ? failure.message : String(failure);
        });
    },
  });
  Object.defineProperty(window, '__QMH_HOST__', { value: host, configurable: true, enumerable: false, writable: false });
  return {
    calls,
    uninstall() {
      delete window.__QMH_HOST__;
    },
  };
}
