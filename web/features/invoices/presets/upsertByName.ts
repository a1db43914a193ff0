/** Replaces the entry whose name matches ignoring case, keeping its id, or appends the record with a new id. */
export function upsertByName<T extends { id: string; name: string }>(list: readonly T[], record: Omit<T, 'id'>): { list: T[]; saved: T } {
  const wanted = record.name.toLowerCase();
  const index = list.findIndex((entry) => entry.name.toLowerCase() === wanted);
  const saved = { ...record, id: index >= 0 ? list[index].id : crypto.randomUUID() } as T;
  const next = [...list];
  if (index >= 0) next[index] = saved;
  else next.push(saved);
  return { list: next, saved };
}
