import type { HostRequestInit, InventoryHostApi } from '../../session/InventoryHostApi';

/** One GET as the service saw it: the path with its query, the validator it sent, the status it was answered. */
export interface ValidatedGet {
  path: string;
  ifNoneMatch: string | undefined;
  status: 200 | 304;
}

/**
 * A service session that answers every GET from the route with a validator of that path's version, and a 304
 * with no body to a GET that names the current one; `change` bumps a path's version as another member's write
 * would. Writes are not its business.
 */
export function validatingSession(route: (path: string) => unknown) {
  const versions = new Map<string, number>();
  const gets: ValidatedGet[] = [];
  const session: InventoryHostApi = {
    tenantId: 't1',
    accessToken: 'token',
    request: async (path: string, init: HostRequestInit = {}) => {
      if ((init.method ?? 'GET') !== 'GET') throw new Error(`not in this session: ${init.method} ${path}`);
      const etag = `"${path}@${versions.get(path) ?? 1}"`;
      const conditional = init.conditional;
      const notModified = conditional?.ifNoneMatch === etag;
      if (conditional) Object.assign(conditional, { etag, notModified });
      gets.push({ path, ifNoneMatch: conditional?.ifNoneMatch, status: notModified ? 304 : 200 });
      return notModified ? undefined : structuredClone(route(path));
    },
  };
  const change = (path: string) => versions.set(path, (versions.get(path) ?? 1) + 1);
  return { session, gets, change };
}
