import { Search } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { REP_PERFORMANCE_FILTERS, type RepPerformanceFilter } from '../model/matchesPerformanceFilter';
import type { Representative } from '../model/Representative';
import { repPeriodLabel, REP_PERIODS, type RepPeriod } from '../model/repPeriods';
import { REPRESENTATIVE_ROLES } from '../model/repRoles';
import { repRoleLabel } from '../model/repRoleLabel';
import { repStatusCounts } from '../model/repStatusCounts';
import { repStatusLabel } from '../model/repStatusLabel';
import { RepresentativeFilterSelect } from './RepresentativeFilterSelect';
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
        <div className="rep-segmented" role="tablist" aria-label={t('tabs.aria')}>
          {TABS.map((tab) => (
            <button key={tab} type="button" role="tab" aria-selected={query.tab === tab} onClick={() => onChange({ tab })}>
              {tab === 'all' ? t('tabs.all') : repStatusLabel(tab)} <b>{counts[tab]}</b>
            </button>
          ))}
        </div>
        <div className="rep-period">
          <span>{t('filters.period')}</span>
          <RepresentativeFilterSelect
            label={t('filters.period')}
            value={query.period}
            onChange={(period) => onChange({ period: period as RepPeriod })}
            options={REP_PERIODS.map((period) => ({ value: period, label: repPeriodLabel(period) }))}
          />
        </div>
      </div>
      <div className="rep-filters">
        <label className="rep-search">
          <Search size={16} aria-hidden="true" />
          <input type="search" aria-label={t('filters.searchAria')} placeholder={t('filters.searchPlaceholder')} value={query.search} onChange={(event) => onChange({ search: event.target.value })} />
        </label>
        <RepresentativeFilterSelect
          label={t('filters.roleLabel')}
          value={query.role}
          onChange={(role) => onChange({ role })}
          options={[{ value: 'all', label: t('filters.allRoles') }, ...REPRESENTATIVE_ROLES.map((role) => ({ value: role, label: repRoleLabel(role) }))]}
        />
        <RepresentativeFilterSelect
          label={t('filters.performanceLabel')}
          value={query.performance}
          onChange={(performance) => onChange({ performance: performance as RepPerformanceFilter })}
          options={REP_PERFORMANCE_FILTERS.map((filter) => ({ value: filter, label: t(`filters.performance.${filter}`) }))}
        />
        <RepresentativeFilterSelect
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
        <span className="rep-result-count">{t('filters.count', { count: shown })}</span>
      </div>
    </>
  );
}
