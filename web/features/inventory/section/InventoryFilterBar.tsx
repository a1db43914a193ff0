import { RotateCcw, X } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { InfoHint } from '../../../core/ui/InfoHint';
import type { ProductCategory } from '../model/ProductCategory';
import type { InventoryFilters } from './inventoryQueryModel';
import { FilterSelect } from '../../../core/section/FilterSelect';
import { SectionFilterBar } from '../../../core/section/SectionFilterBar';
import { SectionSearch } from '../../../core/section/SectionSearch';
import { UPDATED_RANGES, type UpdatedRange } from './updatedRanges';

export interface InventoryFilterBarProps {
  query: string;
  onQuery: (query: string) => void;
  categories: ProductCategory[];
  filters: InventoryFilters;
  onFilters: (filters: InventoryFilters) => void;
  /** Zone letters of the page; empty hides the select. */
  zones: string[];
  updatedRange: UpdatedRange;
  onUpdatedRange: (range: UpdatedRange) => void;
  skuCount: number | null;
  onClearSkus: () => void;
  showClearFilters: boolean;
  onClearFilters: () => void;
  loading: boolean;
  total: number;
}

export function InventoryFilterBar(props: InventoryFilterBarProps) {
  const { filters, onFilters, skuCount } = props;
  const { t } = useT('inventory');
  return (
    <SectionFilterBar
      className="inventory-filter-bar"
      countClassName="inventory-result-count"
      resultCount={props.loading ? t('filters.loading') : t('filters.results', { count: props.total })}
    >
      <SectionSearch className="inventory-search" label={t('filters.searchLabel')} placeholder={t('filters.searchPlaceholder')} value={props.query} onChange={props.onQuery} />
      <FilterSelect
        className="inventory-select"
        iconSize={15}
        label={t('filters.category')}
        value={filters.categoryId}
        onChange={(categoryId) => onFilters({ ...filters, categoryId })}
        options={[
          { value: 'All', label: t('filters.allCategories') },
          ...props.categories.map((category) => ({ value: category.id, label: category.name })),
        ]}
      />
      {props.zones.length > 0 && (
        <FilterSelect
          className="inventory-select"
          iconSize={15}
          label={t('filters.zone')}
          value={filters.location}
          onChange={(location) => onFilters({ ...filters, location })}
          options={[
            { value: 'All', label: t('filters.allZones') },
            ...props.zones.map((zone) => ({ value: zone, label: t('filters.zoneName', { zone }) })),
          ]}
        />
      )}
      <FilterSelect
        className="inventory-select"
        iconSize={15}
        label={t('filters.lastUpdated')}
        value={props.updatedRange}
        onChange={(range) => props.onUpdatedRange(range as UpdatedRange)}
        options={UPDATED_RANGES.map((range) => ({ value: range, label: t(`filters.updated.${range}`) }))}
      />
      {skuCount !== null && (
        <span className="inventory-filter-chip">
          {t('filters.attention', { count: skuCount })}
          <InfoHint label={t('filters.attentionLabel')} text={t('filters.attentionHint')} />
          <button type="button" aria-label={t('filters.clearAttention')} onClick={props.onClearSkus}>
            <X size={13} aria-hidden="true" />
            {t('filters.clear')}
          </button>
        </span>
      )}
      {props.showClearFilters && (
        <button type="button" className="inventory-reset" onClick={props.onClearFilters}>
          <RotateCcw size={14} aria-hidden="true" />
          {t('filters.clearFilters')}
        </button>
      )}
    </SectionFilterBar>
  );
}
