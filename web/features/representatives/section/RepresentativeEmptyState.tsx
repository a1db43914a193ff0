import { UserPlus } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { SectionEmptyState } from '../../../core/section/SectionEmptyState';

/** No rows: either the filters hide everyone, or there is no team yet. */
export function RepresentativeEmptyState({ hasRepresentatives, onClear, onNew }: { hasRepresentatives: boolean; onClear: () => void; onNew: () => void }) {
  const { t } = useT('representatives');
  return (
    <SectionEmptyState title={hasRepresentatives ? t('empty.noMatch') : t('empty.none')} hint={hasRepresentatives ? t('empty.noMatchHint') : t('empty.noneHint')}>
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
    </SectionEmptyState>
  );
}
