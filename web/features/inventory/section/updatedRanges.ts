import { localDateIso } from '../../../core/dates/localDateIso';

export const UPDATED_RANGES = ['any', '7', '30', 'year'] as const;

export type UpdatedRange = (typeof UPDATED_RANGES)[number];

/** The first local day of the range; empty for any time. */
export function updatedRangeStart(range: UpdatedRange, now: Date = new Date()): string {
  if (range === 'any') return '';
  if (range === 'year') return localDateIso(new Date(now.getFullYear(), 0, 1));
  const start = new Date(now.getFullYear(), now.getMonth(), now.getDate() - Number(range));
  return localDateIso(start);
}
