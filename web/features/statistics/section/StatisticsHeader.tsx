import { LoaderCircle } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import type { ProductCategory } from '../../inventory/index';
import { PERIOD_LABEL_KEYS, STATISTICS_PERIODS, type StatisticsPeriod } from '../model/statisticsPeriods';
import { ExportMenu, type ReportFormat } from './ExportMenu';

interface StatisticsHeaderProps {
  period: StatisticsPeriod;
  onPeriod: (period: StatisticsPeriod) => void;
  categoryId: string | null;
  categories: ProductCategory[];
  onCategory: (categoryId: string | null) => void;
  updating: boolean;
  canExport: boolean;
  menuOpen: boolean;
  onMenu: (open: boolean) => void;
  onExport: (format: ReportFormat) => void;
}

/** The section's period and category, and the report's export. */
export function StatisticsHeader(props: StatisticsHeaderProps) {
  const { t } = useT('statistics');
  return (
    <div className="stats-controls">
      {props.updating && (
        <span className="stats-updating" role="status">
          <LoaderCircle size={14} className="stats-spin" aria-hidden="true" />
          {t('updating')}
        </span>
      )}
      <select className="stats-select" aria-label={t('periodLabel')} value={props.period} onChange={(event) => props.onPeriod(event.target.value as StatisticsPeriod)}>
        {STATISTICS_PERIODS.map((period) => (
          <option key={period} value={period}>
            {t(PERIOD_LABEL_KEYS[period])}
          </option>
        ))}
      </select>
      <select className="stats-select" aria-label={t('categoryLabel')} value={props.categoryId ?? ''} onChange={(event) => props.onCategory(event.target.value || null)}>
        <option value="">{t('allCategories')}</option>
        {props.categories.map((category) => (
          <option key={category.id} value={category.id}>
            {category.name}
          </option>
        ))}
      </select>
      <ExportMenu label={t('export.button')} primary disabled={!props.canExport} open={props.menuOpen} onToggle={props.onMenu} onPick={props.onExport} />
    </div>
  );
}
