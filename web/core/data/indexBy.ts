const built = new WeakMap<object, WeakMap<object, Map<unknown, unknown>>>();

/**
 * The rows of a list by a key, built once for each list read (or changed in place): every reader of the
 * same list asking with the same key function gets the same map.
 */
export function indexBy<Row, Key>(rows: readonly Row[], keyOf: (row: Row) => Key): ReadonlyMap<Key, Row> {
  let byKey = built.get(rows);
  if (!byKey) built.set(rows, (byKey = new WeakMap()));
  let index = byKey.get(keyOf) as Map<Key, Row> | undefined;
  if (!index) {
    index = new Map(rows.map((row) => [keyOf(row), row]));
    byKey.set(keyOf, index);
  }
  return index;
}

/** The key most lists are indexed by; one function, so its indexes are shared. */
export const byId = (row: { id: string }) => row.id;
