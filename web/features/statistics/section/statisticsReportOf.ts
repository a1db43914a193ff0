import { translate } from '../../../core/i18n/translate';
import { buildCategoryReport, buildStatisticsReport } from '../export/buildStatisticsReport';
import type { StatisticsReport } from '../export/StatisticsReport';
import type { CategoryMixEntry } from '../insights/categoryMix';
import type { KpiCard } from '../insights/KpiCard';
import type { Recommendation } from '../insights/Recommendation';
import { periodLabel } from '../insights/statisticsLabels';
import type { StatisticsOverview } from '../model/StatisticsOverview';
import type { StatisticsPeriod } from '../model/statisticsPeriods';

export type ReportScope = 'report' | 'category';

export interface ReportInputs {
  overview: StatisticsOverview | null;
  period: StatisticsPeriod;
  categoryName: string | null;
  cards: KpiCard[];
  mix: CategoryMixEntry[];
  recommendations: Recommendation[];
}

/** The report of one scope, over what the section shows. */
export function statisticsReportOf(scope: ReportScope, inputs: ReportInputs): StatisticsReport {
  const subtitle = [periodLabel(inputs.period), inputs.categoryName].filter(Boolean).join(' · ');
  if (scope === 'category') return { title: translate('statistics', 'category.title'), subtitle, sections: buildCategoryReport(inputs.mix) };
  return {
    title: translate('statistics', 'export.reportTitle'),
    subtitle,
    sections: inputs.overview ? buildStatisticsReport(inputs.overview, inputs.cards, inputs.recommendations) : [],
  };
}
