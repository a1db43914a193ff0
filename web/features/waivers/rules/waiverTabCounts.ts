import type { WaiverRecord } from '../model/WaiverRecord';
import type { WaiverTab } from './WaiverFilters';

export function waiverTabCounts(waivers: readonly WaiverRecord[]): Record<WaiverTab, number> {
  const counts: Record<WaiverTab, number> = { All: waivers.length, 'Pending signature': 0, Signed: 0, Voided: 0 };
  for (const waiver of waivers) counts[waiver.status] += 1;
  return counts;
}
