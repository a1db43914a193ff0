import { useT } from '../../../core/i18n/useT';
import { trailPageNumbers } from './trailPageNumbers';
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
      {view.pageCount > 1 && (
        <nav aria-label={t('trail.pages')}>
          <button type="button" disabled={view.page === 1} onClick={() => onPage(view.page - 1)}>
            {t('trail.prev')}
          </button>
          {trailPageNumbers(view.page, view.pageCount).map((item, i) =>
            item === 'gap' ? (
              <span key={`gap-${i}`} aria-hidden="true">
                …
              </span>
            ) : (
              <button
                key={item}
                type="button"
                className={item === view.page ? 'is-active' : undefined}
                aria-label={t('trail.page', { page: item })}
                aria-current={item === view.page ? 'page' : undefined}
                onClick={() => onPage(item)}
              >
                {item}
              </button>
            ),
          )}
          <button type="button" disabled={view.page === view.pageCount} onClick={() => onPage(view.page + 1)}>
            {t('trail.next')}
          </button>
        </nav>
      )}
    </footer>
  );
}
