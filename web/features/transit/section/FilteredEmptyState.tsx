import type { ReactNode } from 'react';
import { useT } from '../../../core/i18n/useT';

export function FilteredEmptyState({ icon, title, onClear }: { icon: ReactNode; title: string; onClear: () => void }) {
  const { t } = useT('transit');
  return (
    <div className="empty-state">
      {icon}
      <strong>{title}</strong>
      <p>{t('emptyState.filteredHint')}</p>
      <button type="button" className="button button--secondary button--sm" onClick={onClear}>
        {t('page.clearFilters')}
      </button>
    </div>
  );
}
