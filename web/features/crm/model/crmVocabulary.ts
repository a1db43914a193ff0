// Fixed vocabularies, stored in the records and shown as written; their order is the order of every
// select, tab strip and board built from them.
export const LIFECYCLE_STAGES = ['Lead', 'Qualified', 'Opportunity', 'Customer'] as const;
export const LEAD_SOURCES = ['Website', 'Referral', 'Walk-in', 'Campaign', 'Cold call'] as const;
export const DEAL_STAGES = ['New', 'Qualified', 'Proposal', 'Negotiation', 'Won', 'Lost'] as const;
export const OPEN_DEAL_STAGES = ['New', 'Qualified', 'Proposal', 'Negotiation'] as const;
export const ACTIVITY_TYPES = ['Call', 'Email', 'Meeting', 'Task'] as const;

export type LifecycleStage = (typeof LIFECYCLE_STAGES)[number];
export type LeadSource = (typeof LEAD_SOURCES)[number];
export type DealStage = (typeof DEAL_STAGES)[number];
export type ActivityType = (typeof ACTIVITY_TYPES)[number];

export const STAGE_PROBABILITY: Record<DealStage, number> = {
  New: 0.1,
  Qualified: 0.3,
  Proposal: 0.55,
  Negotiation: 0.8,
  Won: 1,
  Lost: 0,
};

export const isOpenStage = (stage: DealStage) => (OPEN_DEAL_STAGES as readonly DealStage[]).includes(stage);

export const probabilityText = (stage: DealStage) => `${Math.round(STAGE_PROBABILITY[stage] * 100)}%`;
