import type { z } from 'zod';
import { storageSlot } from '../../../core/service/CollectionSlot';

/** The saved records the pages can show; anything else under the key (null, junk, a wrong field type) is left out. */
function readableRecords<T extends { id: string }>(stored: unknown, record: z.ZodType<T>): T[] {
  if (!Array.isArray(stored)) return [];
  return stored.flatMap((entry: unknown) => {
    const parsed = record.safeParse(entry);
    return parsed.success ? [parsed.data] : [];
  });
}

/** The saved list laid over the seeds by id: a saved record takes its seed's place, new ones follow in saved order. */
export function mergeSeedsById<T extends { id: string }>(key: string, seeds: readonly T[], record: z.ZodType<T>): T[] {
  const saved = readableRecords(storageSlot(key).read(), record);
  const savedById = new Map(saved.map((entry) => [entry.id, entry]));
  const seedIds = new Set(seeds.map((seed) => seed.id));
  return [...seeds.map((seed) => savedById.get(seed.id) ?? seed), ...saved.filter((entry) => !seedIds.has(entry.id))];
}
