import { normalizeUtcTimestamp } from '../../../core/dates/normalizeUtcTimestamp';

/** A location, balance or movement as the service sends it; the server writes times without a zone, in UTC. */
export function transitRecordFromWire<T extends { created_at?: string; updated_at?: string }>(record: T): T {
  const normalized = { ...record };
  if (record.created_at !== undefined) normalized.created_at = normalizeUtcTimestamp(record.created_at);
  if (record.updated_at !== undefined) normalized.updated_at = normalizeUtcTimestamp(record.updated_at);
  return normalized;
}
