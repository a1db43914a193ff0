import { UserPlus } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';

/** The skeleton while the team loads. */
export function RepresentativeSkeleton() {
  const { t } = useT('representatives');
  return (
    <div className="rep-skeleton" aria-busy="true" aria-label={t('table.loading')}>
      {[0, 1, 2, 3].map((bar) => (
        <span key={bar} />
      ))}
    </div>
  );
}

/** No rows: either the filters hide everyone, or there is no team yet. */
export function RepresentativeEmptyState({ hasRepresentatives, onClear, onNew }: { hasRepresentatives: boolean; onClear: () => void; onNew: () => void }) {
  const { t } = useT('representatives');
  return (
    <div className="empty-state">
      <strong>{hasRepresentatives ? t('empty.noMatch') : t('empty.none')}</strong>
      <p>{hasRepresentatives ? t('empty.noMatchHint') : t('empty.noneHint')}</p>
      {hasRepresentatives ? (
        <button type="button" className="button button--secondary" onClick={onClear}>
          {t('filters.clear')}
        </button>
      ) : (
        <button type="button" className="button button--primary" onClick={onNew}>
          <UserPlus size={16} aria-hidden="true" />
          {t('page.newRep')}
        </button>
      )}
    </div>
  );
}
