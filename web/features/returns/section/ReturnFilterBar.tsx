import { RotateCcw } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { FilterSelect } from '../../../core/section/FilterSelect';
import { SectionFilterBar } from '../../../core/section/SectionFilterBar';
import { SectionSearch } from '../../../core/section/SectionSearch';
import { SectionTabs } from '../../../core/section/SectionTabs';
import type { ReturnFilters } from '../model/ReturnFilters';
import type { ReturnStage } from '../model/ReturnRecord';
import { returnReasonLabel, returnResolutionLabel, returnStageLabel } from '../model/returnLabels';
import { RETURN_REASONS, RETURN_RESOLUTIONS, RETURN_STAGES } from '../model/returnValueSets';

interface Props {
  filters: ReturnFilters;
  counts: Record<ReturnStage, number>;
  visible: number;
  onChange: (change: Partial<ReturnFilters>) => void;
  onClear: () => void;
}

export function ReturnFilterBar({ filters, counts, visible, onChange, onClear }: Props) {
  const { t } = useT('returns');
  return (
    <>
      <SectionTabs
        className="ret-segmented"
        label={t('page.stageTabs')}
        tabs={RETURN_STAGES.map((stage) => ({ value: stage, label: returnStageLabel(stage), count: counts[stage] }))}
        selected={filters.stage}
        onSelect={(stage) => onChange({ stage })}
        countAs="span"
      />
      <SectionFilterBar className="panel ret-filters" countClassName="ret-result-count" resultCount={t('page.filters.count', { count: visible })}>
        <SectionSearch className="ret-search" label={t('page.filters.search')} placeholder={t('page.filters.searchPlaceholder')} value={filters.query} onChange={(query) => onChange({ query })} />
        <FilterSelect
          className="ret-select"
          label={t('page.filters.resolution')}
          value={filters.resolution}
          onChange={(resolution) => onChange({ resolution: resolution as ReturnFilters['resolution'] })}
          options={[{ value: 'all', label: t('page.filters.allResolutions') }, ...RETURN_RESOLUTIONS.map((value) => ({ value, label: returnResolutionLabel(value) }))]}
        />
        <FilterSelect
          className="ret-select"
          label={t('page.filters.reason')}
          value={filters.reason}
          onChange={(reason) => onChange({ reason: reason as ReturnFilters['reason'] })}
          options={[{ value: 'all', label: t('page.filters.allReasons') }, ...RETURN_REASONS.map((value) => ({ value, label: returnReasonLabel(value) }))]}
        />
        <FilterSelect
          className="ret-select"
          label={t('page.filters.sort')}
          value={filters.sort}
          onChange={(sort) => onChange({ sort: sort as ReturnFilters['sort'] })}
          options={(['newest', 'oldest', 'value'] as const).map((value) => ({ value, label: t(`page.filters.${value}`) }))}
        />
        <button type="button" className="button button--secondary button--sm ret-reset" onClick={onClear}>
          <RotateCcw size={14} aria-hidden="true" />
          {t('page.filters.clear')}
        </button>
      </SectionFilterBar>
    </>
  );
}
