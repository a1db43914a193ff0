import type { CountSession } from './CountSession';

/** The key every later request on the count names: the service's id over the API, the count's name locally. */
export function countKeyOf(session: CountSession, remote: boolean): string {
  return remote ? session.storeId : session.id;
}
