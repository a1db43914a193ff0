import { useT } from '../../../core/i18n/useT';
import { FilterSelect } from '../../../core/section/FilterSelect';
import { SectionFilterBar } from '../../../core/section/SectionFilterBar';
import { SectionSearch } from '../../../core/section/SectionSearch';
import { SectionTabs } from '../../../core/section/SectionTabs';
import { REP_PERFORMANCE_FILTERS, type RepPerformanceFilter } from '../model/matchesPerformanceFilter';
import type { Representative } from '../model/Representative';
import { repPeriodLabel, REP_PERIODS, type RepPeriod } from '../model/repPeriods';
import { REPRESENTATIVE_ROLES } from '../model/repRoles';
import { repRoleLabel } from '../model/repRoleLabel';
import { repStatusCounts } from '../model/repStatusCounts';
import { repStatusLabel } from '../model/repStatusLabel';
import { DEFAULT_REP_QUERY, REP_SORTS, type RepQuery, type RepSort, type RepTab } from './representativesView';

const TABS: readonly RepTab[] = ['all', 'Active', 'Inactive'];

interface Props {
  query: RepQuery;
  representatives: readonly Representative[];
  shown: number;
  onChange: (change: Partial<RepQuery>) => void;
}

/** The status tabs with the period, and the filter bar above the table. */
export function RepresentativeFilters({ query, representatives, shown, onChange }: Props) {
  const { t } = useT('representatives');
  const counts = repStatusCounts(representatives);
  const filtered = (Object.keys(DEFAULT_REP_QUERY) as (keyof RepQuery)[]).some((key) => query[key] !== DEFAULT_REP_QUERY[key]);
  return (
    <>
      <div className="rep-tabs-row">
        <SectionTabs
          className="rep-segmented"
          label={t('tabs.aria')}
          tabs={TABS.map((tab) => ({ value: tab, label: tab === 'all' ? t('tabs.all') : repStatusLabel(tab), count: counts[tab] }))}
          selected={query.tab}
          onSelect={(tab) => onChange({ tab })}
        />
        <div className="rep-period">
          <span>{t('filters.period')}</span>
          <FilterSelect
            className="rep-select"
            label={t('filters.period')}
            value={query.period}
            onChange={(period) => onChange({ period: period as RepPeriod })}
            options={REP_PERIODS.map((period) => ({ value: period, label: repPeriodLabel(period) }))}
          />
        </div>
      </div>
      <SectionFilterBar className="rep-filters" countClassName="rep-result-count" resultCount={t('filters.count', { count: shown })}>
        <SectionSearch className="rep-search" label={t('filters.searchAria')} placeholder={t('filters.searchPlaceholder')} value={query.search} onChange={(search) => onChange({ search })} />
        <FilterSelect
            className="rep-select"
          label={t('filters.roleLabel')}
          value={query.role}
          onChange={(role) => onChange({ role })}
          options={[{ value: 'all', label: t('filters.allRoles') }, ...REPRESENTATIVE_ROLES.map((role) => ({ value: role, label: repRoleLabel(role) }))]}
        />
        <FilterSelect
            className="rep-select"
          label={t('filters.performanceLabel')}
          value={query.performance}
          onChange={(performance) => onChange({ performance: performance as RepPerformanceFilter })}
          options={REP_PERFORMANCE_FILTERS.map((filter) => ({ value: filter, label: t(`filters.performance.${filter}`) }))}
        />
        <FilterSelect
            className="rep-select"
          label={t('filters.sort')}
          value={query.sort}
          onChange={(sort) => onChange({ sort: sort as RepSort })}
          options={REP_SORTS.map((sort) => ({ value: sort, label: t(`filters.sortBy.${sort}`) }))}
        />
        {filtered && (
          <button type="button" className="rep-reset" onClick={() => onChange(DEFAULT_REP_QUERY)}>
            {t('filters.clear')}
          </button>
        )}
      </SectionFilterBar>
    </>
  );
}
