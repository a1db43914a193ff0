import { RotateCcw } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { FilterSelect } from '../../../core/section/FilterSelect';
import { SectionFilterBar } from '../../../core/section/SectionFilterBar';
import { SectionTabs } from '../../../core/section/SectionTabs';
import type { WaiverRecord } from '../model/WaiverRecord';
import type { WaiverFilters } from '../rules/WaiverFilters';
import { waiverTabLabel } from '../rules/waiverLabels';
import { WAIVER_STATUS_TABS } from '../rules/waiverStatusTabs';
import { waiverTabCounts } from '../rules/waiverTabCounts';
import { listWaiverTemplates } from '../templates/listWaiverTemplates';

export interface WaiverFilterBarProps {
  filters: WaiverFilters;
  onChange: (filters: WaiverFilters) => void;
  onClear: () => void;
  /** Template and search applied, the tab not. */
  filtered: readonly WaiverRecord[];
  shownCount: number;
}

export function WaiverFilterBar({ filters, onChange, onClear, filtered, shownCount }: WaiverFilterBarProps) {
  const { t, language } = useT('waivers');
  const counts = waiverTabCounts(filtered);
  return (
    <>
      <SectionTabs
        className="wvr-segmented"
        label={t('tabs.aria')}
        tabs={WAIVER_STATUS_TABS.map((tab) => ({ value: tab, label: waiverTabLabel(tab), count: counts[tab] }))}
        selected={filters.tab}
        onSelect={(tab) => onChange({ ...filters, tab })}
        countAs="span"
        countClassName="wvr-count"
      />
      <SectionFilterBar className="wvr-filters" countClassName="wvr-result-count" resultCount={t('filters.count', { count: shownCount })}>
        <input
          type="search"
          className="wvr-search"
          aria-label={t('filters.searchLabel')}
          placeholder={t('filters.searchPlaceholder')}
          value={filters.query}
          onChange={(event) => onChange({ ...filters, query: event.target.value })}
        />
        <FilterSelect
          className="wvr-select"
          iconSize={15}
          label={t('filters.template')}
          value={filters.templateId}
          onChange={(templateId) => onChange({ ...filters, templateId })}
          options={[{ value: 'all', label: t('filters.allTemplates') }, ...listWaiverTemplates(language).map((template) => ({ value: template.id, label: template.title }))]}
        />
        <FilterSelect
          className="wvr-select"
          iconSize={15}
          label={t('filters.sort')}
          value={filters.sort}
          onChange={(sort) => onChange({ ...filters, sort: sort === 'oldest' ? 'oldest' : 'newest' })}
          options={[
            { value: 'newest', label: t('filters.newest') },
            { value: 'oldest', label: t('filters.oldest') },
          ]}
        />
        <button type="button" className="wvr-reset" onClick={onClear}>
          <RotateCcw size={14} aria-hidden="true" />
          {t('filters.clear')}
        </button>
      </SectionFilterBar>
    </>
  );
}
