import { LoaderCircle } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import type { TrailLoadState } from '../section/useTrail';

export function TrailEmptyState({ state, filteredOut, onRetry }: { state: TrailLoadState; filteredOut: boolean; onRetry: () => void }) {
  const { t } = useT('audit');
  if (state === 'loading')
    return (
      <div className="audit-empty" role="status">
        <LoaderCircle size={20} className="audit-spin" aria-hidden="true" />
        <p>{t('trail.loading')}</p>
      </div>
    );
  if (state === 'error')
    return (
      <div className="audit-empty">
        <strong>{t('trail.loadError')}</strong>
        <button type="button" className="button button--secondary" onClick={onRetry}>
          {t('trail.tryAgain')}
        </button>
      </div>
    );
  return (
    <div className="audit-empty">
      <strong>{t(filteredOut ? 'trail.noMatch' : 'trail.empty')}</strong>
      <p>{t(filteredOut ? 'trail.noMatchHint' : 'trail.emptyHint')}</p>
    </div>
  );
}
