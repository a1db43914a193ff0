import { useT } from '../../../core/i18n/useT';
import { NumberedPager } from '../../../core/section/NumberedPager';
import type { TrailPageView } from './filterTrail';

interface TrailFooterProps {
  view: TrailPageView;
  filteredCount: number;
  loaded: number;
  total: number;
  partial: boolean;
  loadingOlder: boolean;
  olderFailed: boolean;
  onLoadOlder: () => void;
  onPage: (page: number) => void;
}

export function TrailFooter({ view, filteredCount, loaded, total, partial, loadingOlder, olderFailed, onLoadOlder, onPage }: TrailFooterProps) {
  const { t, locale } = useT('audit');
  const number = (value: number) => value.toLocaleString(locale);
  return (
    <footer className="audit-pagination">
      <p>
        {filteredCount ? t('trail.showing', { from: number(view.from), to: number(view.to), total: number(filteredCount) }) : t('trail.showingNone')}
        {partial && t('trail.partial', { loaded: number(loaded), total: number(total) })}
        {partial && (
          <button type="button" className="audit-link" disabled={loadingOlder} onClick={onLoadOlder}>
            {loadingOlder ? t('trail.loadingMore') : t('trail.loadMore')}
          </button>
        )}
        {olderFailed && <span role="alert">{t('trail.loadMoreFailed')}</span>}
      </p>
      <NumberedPager
        page={view.page}
        pageCount={view.pageCount}
        texts={{ label: t('trail.pages'), previous: t('trail.prev'), next: t('trail.next'), page: (page) => t('trail.page', { page }) }}
        onPage={onPage}
      />
    </footer>
  );
}
