import type { Query, QueryClient, QueryKey } from '@tanstack/react-query';
import type { InventoryHostApi } from '../session/InventoryHostApi';
import { conditionalSession, type HeldAnswers } from './conditionalSession';
import { inScope, isSessionKey, type SessionScope } from './sessionKeys';

interface Answers {
  answers: HeldAnswers;
  /** When the read that answered them began. */
  read: number;
}

// Held with the list's query, so they go when the list goes (another store, signing out): what its last read
// answered, and what the read under way has answered so far.
const heldAnswers = new WeakMap<Query, Answers>();
const comingAnswers = new WeakMap<Query, Answers>();
let reads = 0;

/**
 * What the lists of the same store have answered, path by path, the newest answer of each path winning: a list
 * that reads what another already holds or is reading (the dashboard's transit, a page after a write) asks
 * against that answer rather than reading it whole, and a list whose own answer is older asks against the newer one.
 */
function answersFor(client: QueryClient, query: Query): HeldAnswers {
  if (!isSessionKey(query.queryKey)) return heldAnswers.get(query)?.answers ?? new Map();
  const scope = query.queryKey.slice(0, 3) as unknown as SessionScope;
  const held = client
    .getQueryCache()
    .findAll({ predicate: (candidate) => inScope(candidate.queryKey, scope) })
    .flatMap((candidate) => [heldAnswers.get(candidate), comingAnswers.get(candidate)].filter((held) => held !== undefined))
    .sort((one, other) => one.read - other.read);
  const answers = new Map<string, { etag: string; body: unknown }>();
  for (const { answers: listed } of held) listed.forEach((answer, path) => answers.set(path, answer));
  return answers;
}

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
  const own = heldAnswers.get(query)?.answers;
  const reading = conditionalSession(session, answersFor(client, query));
  reads += 1;
  const coming = { answers: reading.answers(), read: reads };
  comingAnswers.set(query, coming);
  let rows: Rows;
  try {
    rows = await read(reading.session);
  } finally {
    if (comingAnswers.get(query) === coming) comingAnswers.delete(query);
  }
  heldAnswers.set(query, coming);
  // The rows held were made from the list's own answers; unchanged against another list's, they are made again.
  const asHeld = [...reading.answers()].every(([path, answer]) => own?.get(path) === answer);
  const held = query.state.data as Rows | undefined;
  return reading.unchanged() && asHeld && held !== undefined ? held : rows;
}
