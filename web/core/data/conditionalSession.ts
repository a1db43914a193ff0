import type { ConditionalGet } from '../api/ConditionalGet';
import type { HostRequestInit, InventoryHostApi } from '../session/InventoryHostApi';
import { sessionRequest } from '../session/sessionRequest';

/** What a list's last read answered, GET by GET: each answer's validator and body. */
export type HeldAnswers = ReadonlyMap<string, { etag: string; body: unknown }>;

export interface ConditionalReading {
  /** The session the list's read goes through: its GETs ask against the held answers. */
  session: InventoryHostApi;
  /** The answers of this read that carried a validator, so far while it reads, to ask against next time. */
  answers: () => HeldAnswers;
  /** Every request of this read was a GET the service answered 304: the list held is current. */
  unchanged: () => boolean;
}

/**
 * Wraps a session for one read of a list: each GET the list's last read made sends that answer's ETag, and a
 * 304 stands for the held body, so the read's own code goes on as if the list had come again.
 */
export function conditionalSession(session: InventoryHostApi, held: HeldAnswers | undefined): ConditionalReading {
  const answers = new Map<string, { etag: string; body: unknown }>();
  let requests = 0;
  let notModified = 0;
  const request = async (path: string, init: HostRequestInit = {}): Promise<unknown> => {
    requests += 1;
    if ((init.method ?? 'GET') !== 'GET') return sessionRequest(path, session, init);
    const last = held?.get(path);
    const conditional: ConditionalGet = { ifNoneMatch: last?.etag };
    const body = await sessionRequest(path, session, { ...init, conditional });
    if (conditional.notModified && last) {
      notModified += 1;
      answers.set(path, last);
      return last.body;
    }
    if (conditional.etag) answers.set(path, { etag: conditional.etag, body });
    return body;
  };
  return {
    session: { ...session, request },
    answers: () => answers,
    unchanged: () => requests > 0 && notModified === requests,
  };
}
