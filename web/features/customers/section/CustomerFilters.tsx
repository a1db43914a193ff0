import { Search } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import type { CustomerQuery, CustomerSort, CustomerTab } from './customersQueryModel';
import { FilterSelect } from '../../../core/section/FilterSelect';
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
      <div className="cus-segmented" role="tablist" aria-label={t('tabs.aria')}>
        {TABS.map((tab) => (
          <button key={tab} type="button" role="tab" aria-selected={query.tab === tab} onClick={() => onChange({ tab })}>
            {tab === 'All' ? t('tabs.all') : customerStatusLabel(tab)} <b>{counts[tab]}</b>
          </button>
        ))}
      </div>
      <div className="cus-filters">
        <label className="cus-search">
          <Search size={16} aria-hidden="true" />
          <input type="search" aria-label={t('filters.searchAria')} placeholder={t('filters.searchPlaceholder')} value={query.search} onChange={(event) => onChange({ search: event.target.value })} />
        </label>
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
        <span className="cus-result-count">{t('filters.resultCount', { count: total })}</span>
      </div>
    </>
  );
}
