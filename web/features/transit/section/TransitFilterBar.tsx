import { useT } from '../../../core/i18n/useT';
import { FilterSelect } from '../../../core/section/FilterSelect';
import { SectionFilterBar } from '../../../core/section/SectionFilterBar';
import { SectionSearch } from '../../../core/section/SectionSearch';
import { AGE_OPTIONS, KIND_OPTIONS, PERIOD_OPTIONS, SORT_OPTIONS } from './transitFilterOptions';
import { SYSTEM_ACTOR, type TransitFilters } from './transitSectionRules';

export interface TransitFilterBarProps {
  tab: 'holdings' | 'history';
  filters: TransitFilters;
  onFilters: (change: Partial<TransitFilters>) => void;
  categories: readonly string[];
  actors: readonly string[];
  count: number;
  onClear: () => void;
}

export function TransitFilterBar({ tab, filters, onFilters, categories, actors, count, onClear }: TransitFilterBarProps) {
  const { t } = useT('transit');
  const fixed = (options: ReadonlyArray<{ value: string; key: string }>) => options.map((option) => ({ value: option.value, label: t(option.key) }));
  return (
    <SectionFilterBar
      className="transit-filters"
      countClassName="transit-result-count"
      resultCount={tab === 'holdings' ? t('products', { count }) : t('movements', { count })}
    >
      <SectionSearch className="transit-search" iconSize={15} label={t('page.search')} placeholder={t('page.search')} value={filters.search} onChange={(search) => onFilters({ search })} />
      {tab === 'holdings' ? (
        <>
          <FilterSelect
            className="transit-select"
            label={t('filters.category')}
            value={filters.category}
            onChange={(category) => onFilters({ category })}
            options={[{ value: 'all', label: t('filters.allCategories') }, ...categories.map((category) => ({ value: category, label: category }))]}
          />
          <FilterSelect className="transit-select" label={t('filters.age')} value={filters.age} onChange={(age) => onFilters({ age: age as TransitFilters['age'] })} options={fixed(AGE_OPTIONS)} />
          <FilterSelect className="transit-select" label={t('filters.sort')} value={filters.sort} onChange={(sort) => onFilters({ sort: sort as TransitFilters['sort'] })} options={fixed(SORT_OPTIONS)} />
        </>
      ) : (
        <>
          <FilterSelect className="transit-select" label={t('filters.kind')} value={filters.kind} onChange={(kind) => onFilters({ kind: kind as TransitFilters['kind'] })} options={fixed(KIND_OPTIONS)} />
          <FilterSelect className="transit-select" label={t('filters.period')} value={filters.period} onChange={(period) => onFilters({ period: period as TransitFilters['period'] })} options={fixed(PERIOD_OPTIONS)} />
          <FilterSelect
            className="transit-select"
            label={t('filters.actor')}
            value={filters.actor}
            onChange={(actor) => onFilters({ actor })}
            options={[{ value: 'all', label: t('filters.actorAll') }, ...actors.map((actor) => ({ value: actor, label: actor === SYSTEM_ACTOR ? t('system') : actor }))]}
          />
        </>
      )}
      <button type="button" className="transit-reset" onClick={onClear}>
        {t('page.clearFilters')}
      </button>
    </SectionFilterBar>
  );
}
