import type { CrmCompany, CrmDeal } from '../model/crmRecords';
import { DEAL_STAGES, OPEN_DEAL_STAGES, type DealStage } from '../model/crmVocabulary';

export const STAGE_FILTERS = ['Open + Won', 'Open only', 'All stages'] as const;
export type StageFilter = (typeof STAGE_FILTERS)[number];

export interface PipelineFilter {
  search: string;
  ownerId: string;
}

/** Title and company name against the search as typed (not trimmed), and the owner unless "all". */
export function pipelineDeals(deals: readonly CrmDeal[], company: (id: string) => CrmCompany | undefined, { search, ownerId }: PipelineFilter): CrmDeal[] {
  const needle = search.toLowerCase();
  return deals.filter(
    (deal) =>
      (needle === '' || `${deal.title} ${company(deal.companyId)?.name ?? ''}`.toLowerCase().includes(needle)) &&
      (ownerId === 'all' || deal.ownerId === ownerId),
  );
}

export function boardStages(filter: StageFilter): readonly DealStage[] {
  if (filter === 'Open only') return OPEN_DEAL_STAGES;
  if (filter === 'Open + Won') return DEAL_STAGES.filter((stage) => stage !== 'Lost');
  return DEAL_STAGES;
}
