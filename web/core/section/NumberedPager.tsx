import { pageNumbers } from './pageNumbers';

export interface NumberedPagerTexts {
  /** The navigation's name. */
  label: string;
  previous: string;
  next: string;
  page: (page: number) => string;
}

interface Props {
  page: number;
  pageCount: number;
  texts: NumberedPagerTexts;
  onPage: (page: number) => void;
}

/** Previous, the page numbers with gaps where a run is left out, and next; nothing while there is one page. */
export function NumberedPager({ page, pageCount, texts, onPage }: Props) {
  if (pageCount <= 1) return null;
  return (
    <nav aria-label={texts.label}>
      <button type="button" disabled={page === 1} onClick={() => onPage(page - 1)}>
        {texts.previous}
      </button>
      {pageNumbers(page, pageCount).map((item, i) =>
        item === 'gap' ? (
          <span key={`gap-${i}`} aria-hidden="true">
            …
          </span>
        ) : (
          <button
            key={item}
            type="button"
            className={item === page ? 'is-active' : undefined}
            aria-label={texts.page(item)}
            aria-current={item === page ? 'page' : undefined}
            onClick={() => onPage(item)}
          >
            {item}
          </button>
        ),
      )}
      <button type="button" disabled={page === pageCount} onClick={() => onPage(page + 1)}>
        {texts.next}
      </button>
    </nav>
  );
}
