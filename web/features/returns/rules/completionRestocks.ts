import type { ReturnStatus } from '../model/ReturnRecord';

/** Completing a return from this state puts its units back on the shelf, as the service does; a write-off does not. */
export function completionRestocks(from: ReturnStatus): boolean {
  return from === 'Restock candidate' || from === 'Needs repair';
}
