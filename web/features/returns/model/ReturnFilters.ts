import type { ReturnReason, ReturnResolution, ReturnStage } from './ReturnRecord';

export interface ReturnFilters {
  stage: ReturnStage;
  query: string;
  resolution: 'all' | ReturnResolution;
  reason: 'all' | ReturnReason;
  sort: 'newest' | 'oldest' | 'value';
}

export const DEFAULT_RETURN_FILTERS: ReturnFilters = { stage: 'All', query: '', resolution: 'all', reason: 'all', sort: 'newest' };
