import { repText } from './repText';

export const REP_PERIODS = ['month', '30d', 'quarter', 'year'] as const;

export type RepPeriod = (typeof REP_PERIODS)[number];

export const repPeriodLabel = (period: RepPeriod): string => repText(`period.${period}`);
