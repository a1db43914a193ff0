import { useT } from '../../../core/i18n/useT';
import type { CustomerQuery, CustomerSort, CustomerTab } from './customersQueryModel';
import { FilterSelect } from '../../../core/section/FilterSelect';
import { SectionFilterBar } from '../../../core/section/SectionFilterBar';
import { SectionSearch } from '../../../core/section/SectionSearch';
import { SectionTabs } from '../../../core/section/SectionTabs';
import { customerStatusLabel } from './customerStatusLabel';

const TABS: readonly CustomerTab[] = ['All', 'Active', 'Inactive'];

interface Props {
  query: CustomerQuery;
  counts: Record<CustomerTab, number>;
  cities: readonly string[];
  total: number;
  onChange: (change: Partial<Omit<CustomerQuery, 'page'>>) => void;
  onClear: () => void;
}

/** The status tabs and the filter bar above the table. */
export function CustomerFilters({ query, counts, cities, total, onChange, onClear }: Props) {
  const { t } = useT('customers');
  const filtered = query.tab !== 'All' || query.search !== '' || query.city !== 'all' || query.sort !== 'name';
  return (
    <>
      <SectionTabs
        className="cus-segmented"
        label={t('tabs.aria')}
        tabs={TABS.map((tab) => ({ value: tab, label: tab === 'All' ? t('tabs.all') : customerStatusLabel(tab), count: counts[tab] }))}
        selected={query.tab}
        onSelect={(tab) => onChange({ tab })}
      />
      <SectionFilterBar className="cus-filters" countClassName="cus-result-count" resultCount={t('filters.resultCount', { count: total })}>
        <SectionSearch className="cus-search" label={t('filters.searchAria')} placeholder={t('filters.searchPlaceholder')} value={query.search} onChange={(search) => onChange({ search })} />
        <FilterSelect
          className="cus-select"
          label={t('filters.city')}
          value={query.city}
          onChange={(city) => onChange({ city })}
          options={[{ value: 'all', label: t('filters.allCities') }, ...cities.map((city) => ({ value: city, label: city }))]}
        />
        <FilterSelect
          className="cus-select"
          label={t('filters.sort')}
          value={query.sort}
          onChange={(sort) => onChange({ sort: sort as CustomerSort })}
          options={[
            { value: 'name', label: t('filters.nameAsc') },
            { value: 'name-desc', label: t('filters.nameDesc') },
            { value: 'invoices', label: t('filters.mostInvoices') },
          ]}
        />
        {filtered && (
          <button type="button" className="cus-reset" onClick={onClear}>
            {t('filters.clear')}
          </button>
        )}
      </SectionFilterBar>
    </>
  );
}
