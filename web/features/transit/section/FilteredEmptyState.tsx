import type { ReactNode } from 'react';
import { useT } from '../../../core/i18n/useT';
import { SectionEmptyState } from '../../../core/section/SectionEmptyState';

export function FilteredEmptyState({ icon, title, onClear }: { icon: ReactNode; title: string; onClear: () => void }) {
  const { t } = useT('transit');
  return (
    <SectionEmptyState icon={icon} title={title} hint={t('emptyState.filteredHint')}>
      <button type="button" className="button button--secondary button--sm" onClick={onClear}>
        {t('page.clearFilters')}
      </button>
    </SectionEmptyState>
  );
}
