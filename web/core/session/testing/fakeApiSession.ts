import type { HostRequestInit, InventoryHostApi } from '../InventoryHostApi';

/** One call a service made through the session: path and query apart, the JSON body parsed. */
export interface RecordedCall {
  path: string;
  query: Array<[string, string]>;
  method: string;
  body: unknown;
}

export type CallAnswer = (call: RecordedCall) => unknown;

/** A session whose answers come from a route function; every call is kept. */
export function fakeApiSession(route: CallAnswer) {
  const calls: RecordedCall[] = [];
  const session: InventoryHostApi = {
    tenantId: 'ws-1',
    accessToken: null,
    request: async (full: string, init: HostRequestInit = {}) => {
      const [path, search = ''] = full.split('?');
      const call = { path, query: [...new URLSearchParams(search)], method: init.method ?? 'GET', body: init.body ? JSON.parse(init.body) : undefined };
      calls.push(call);
      return route(call);
    },
  };
  return { session, calls };
}
