import { commerceSlot } from '../api/commerceSlot';

/** The saved list laid over the seeds by id: a saved record takes its seed's place, new ones follow in saved order. */
export function mergeSeedsById<T extends { id: string }>(key: string, seeds: readonly T[]): T[] {
  const stored = commerceSlot(key).read();
  const saved = Array.isArray(stored) ? (stored.filter((entry) => entry !== null && typeof entry === 'object' && typeof entry.id === 'string') as T[]) : [];
  const savedById = new Map(saved.map((record) => [record.id, record]));
  const seedIds = new Set(seeds.map((seed) => seed.id));
  return [...seeds.map((seed) => savedById.get(seed.id) ?? seed), ...saved.filter((record) => !seedIds.has(record.id))];
}
