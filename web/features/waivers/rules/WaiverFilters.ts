import type { WaiverStatus } from '../model/WaiverRecord';

export type WaiverTab = 'All' | WaiverStatus;

export interface WaiverFilters {
  tab: WaiverTab;
  query: string;
  /** A template id, or "all". */
  templateId: string;
  sort: 'newest' | 'oldest';
}

export const DEFAULT_WAIVER_FILTERS: WaiverFilters = { tab: 'All', query: '', templateId: 'all', sort: 'newest' };
