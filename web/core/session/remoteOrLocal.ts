import type { InventoryHostApi } from './InventoryHostApi';

/** The suite's rule for every domain: the REST service with an API session, the local-storage one without. */
export function remoteOrLocal<T>(session: InventoryHostApi | null | undefined, remote: (session: InventoryHostApi) => T, local: () => T): T {
  return session ? remote(session) : local();
}
