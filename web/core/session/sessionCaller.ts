import type { HostRequestInit, InventoryHostApi } from './InventoryHostApi';
import { sessionRequest } from './sessionRequest';

export type SessionCall = <T = unknown>(path: string, init?: HostRequestInit) => Promise<T>;

/** `sessionRequest` bound to one session, every failure turned into the domain's error. */
export function sessionCaller(session: InventoryHostApi, errorOf: (failure: unknown) => Error): SessionCall {
  return async <T>(path: string, init?: HostRequestInit): Promise<T> => {
    try {
      return await sessionRequest<T>(path, session, init);
    } catch (failure) {
      throw errorOf(failure);
    }
  };
}
