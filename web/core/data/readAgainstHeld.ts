import type { Query, QueryClient, QueryKey } from '@tanstack/react-query';
import type { InventoryHostApi } from '../session/InventoryHostApi';
import { conditionalSession, type HeldAnswers } from './conditionalSession';

// Held with the list's query, so they go when the list goes (another store, signing out).
const heldAnswers = new WeakMap<Query, HeldAnswers>();

/**
 * Reads a session list again as conditional GETs against the answers its last read held. When the service
 * says every one is unchanged, the rows the session holds stay, the same rows, so nothing on screen redraws.
 */
export async function readAgainstHeld<Rows>(
  client: QueryClient,
  queryKey: QueryKey,
  session: InventoryHostApi | null,
  read: (session: InventoryHostApi | null) => Promise<Rows>,
): Promise<Rows> {
  const query = client.getQueryCache().find({ queryKey, exact: true });
  if (!session || !query) return read(session);
  const reading = conditionalSession(session, heldAnswers.get(query));
  const rows = await read(reading.session);
  heldAnswers.set(query, reading.answers());
  const held = query.state.data as Rows | undefined;
  return reading.unchanged() && held !== undefined ? held : rows;
}
