// What the shell and other domains may use of statistics; everything else stays inside.

// The section, handed out as a loader so it stays a chunk of its own, fetched when it is first opened
export const loadStatisticsSection = () => import('./section/StatisticsSection').then((module) => module.StatisticsSection);

// Overview of a period
export type { StatisticsOverview } from './model/StatisticsOverview';
export { createStatisticsService } from './api/createStatisticsService';
export { periodRange } from './model/statisticsPeriods';

// Figures as the statistics read them
export { countFormat, moneyFormat } from './insights/moneyFormat';
