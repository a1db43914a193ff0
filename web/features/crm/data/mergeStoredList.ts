import { z } from 'zod';
import type { CrmRecord } from '../model/crmRecords';

/**
 * The records of a stored list that the views can show. A value that is absent, not JSON or not an array counts
 * as an empty stored list; an element that does not fit its record (null, junk, a wrong field type, a missing
 * field) is left out.
 */
export function parseStoredList<T extends CrmRecord>(raw: string | null, record: z.ZodType<T>): T[] {
  if (raw === null) return [];
  let value: unknown;
  try {
    value = JSON.parse(raw);
  } catch {
    return [];
  }
  if (!Array.isArray(value)) return [];
  return value.flatMap((element: unknown) => {
    const parsed = record.safeParse(element);
    return parsed.success ? [parsed.data] : [];
  });
}

/** Seed places first, each carrying its stored copy where there is one; then the stored records that are no seed, in stored order. */
export function mergeStoredList<T extends CrmRecord>(seeds: readonly T[], stored: readonly T[]): T[] {
  const merged = new Map<string, T>(seeds.map((seed) => [seed.id, seed]));
  for (const record of stored) merged.set(record.id, record);
  return [...merged.values()];
}

/**
 * The list once another window's write of it is read in: its copy of a record replaces ours, and what it holds
 * that we lack goes first, as a new record would. Records are never deleted, so ours that it lacks stay. With
 * nothing new the list itself comes back, so the two windows stop answering each other's writes.
 */
export function mergeIncomingList<T extends CrmRecord>(current: T[], incoming: readonly T[]): T[] {
  const theirs = new Map(incoming.map((record) => [record.id, record]));
  const ours = new Set(current.map((record) => record.id));
  let changed = false;
  const updated = current.map((record) => {
    const copy = theirs.get(record.id);
    if (!copy || JSON.stringify(copy) === JSON.stringify(record)) return record;
    changed = true;
    return copy;
  });
  const arrived = incoming.filter((record) => !ours.has(record.id));
  return changed || arrived.length > 0 ? [...arrived, ...updated] : current;
}
