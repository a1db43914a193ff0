import { useT } from '../../../core/i18n/useT';
import type { InvoiceRepresentative } from '../model/InvoiceRepresentative';
import type { InvoiceFilters } from '../rules/InvoiceFilters';
import { INVOICE_DUE_OPTIONS, INVOICE_PERIOD_OPTIONS, INVOICE_SORT_OPTIONS, type InvoiceOption } from '../rules/invoiceOptions';
import { FilterSelect } from '../../../core/section/FilterSelect';
import { SectionFilterBar } from '../../../core/section/SectionFilterBar';
import { SectionSearch } from '../../../core/section/SectionSearch';

interface InvoiceFilterBarProps {
  filters: InvoiceFilters;
  representatives: readonly InvoiceRepresentative[];
  resultCount: number;
  onChange: (change: Partial<InvoiceFilters>) => void;
  onClear: () => void;
}

export function InvoiceFilterBar({ filters, representatives, resultCount, onChange, onClear }: InvoiceFilterBarProps) {
  const { t } = useT('invoices');
  const translated = <T extends string>(options: readonly InvoiceOption<T>[]) => options.map((option) => ({ value: option.value, label: t(option.labelKey) }));
  const representativeOptions = [
    { value: 'all', label: t('filters.allRepresentatives') },
    ...representatives.map((rep) => ({ value: rep.id, label: rep.name })),
    { value: 'none', label: t('drawer.unassigned') },
  ];
  return (
    <SectionFilterBar className="inv-filters" countClassName="inv-result-count" resultCount={t('metrics.invoiceCount', { count: resultCount })}>
      <SectionSearch className="inv-search" iconSize={15} label={t('filters.searchAria')} placeholder={t('filters.searchPlaceholder')} value={filters.query} onChange={(query) => onChange({ query })} />
      <FilterSelect className="inv-select" label={t('filters.period')} value={filters.period} options={translated(INVOICE_PERIOD_OPTIONS)} onChange={(period) => onChange({ period: period as InvoiceFilters['period'] })} />
      <FilterSelect className="inv-select" label={t('fields.dueDate')} value={filters.due} options={translated(INVOICE_DUE_OPTIONS)} onChange={(due) => onChange({ due: due as InvoiceFilters['due'] })} />
      <FilterSelect className="inv-select" label={t('table.representative')} value={filters.representativeId} options={representativeOptions} onChange={(representativeId) => onChange({ representativeId })} />
      <FilterSelect className="inv-select" label={t('filters.sort')} value={filters.sort} options={translated(INVOICE_SORT_OPTIONS)} onChange={(sort) => onChange({ sort: sort as InvoiceFilters['sort'] })} />
      <button type="button" className="inv-reset" onClick={onClear}>
        {t('filters.clear')}
      </button>
    </SectionFilterBar>
  );
}
