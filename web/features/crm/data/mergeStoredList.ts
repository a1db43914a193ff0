import type { CrmRecord } from '../model/crmRecords';

/** A stored value that is absent, not JSON or not an array counts as an empty stored list. */
export function parseStoredList<T extends CrmRecord>(raw: string | null): T[] {
  if (raw === null) return [];
  try {
    const value: unknown = JSON.parse(raw);
    return Array.isArray(value) ? (value as T[]) : [];
  } catch {
    return [];
  }
}

/** Seed places first, each carrying its stored copy where there is one; then the stored records that are no seed, in stored order. */
export function mergeStoredList<T extends CrmRecord>(seeds: readonly T[], stored: readonly T[]): T[] {
  const merged = new Map<string, T>(seeds.map((seed) => [seed.id, seed]));
  for (const record of stored) merged.set(record.id, record);
  return [...merged.values()];
}
