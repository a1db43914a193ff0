import type { ReactNode } from 'react';
import { pageNumbers } from './pageNumbers';

export interface NumberedPagerTexts {
  /** The navigation's name. */
  label: string;
  previous: string;
  next: string;
  page: (page: number) => string;
}

/** A skin of its own: classes for the parts, and arrows that stand in the previous and next buttons for their texts. */
export interface NumberedPagerLook {
  nav?: string;
  button?: string;
  gap?: string;
  /** The previous and next texts then name the buttons. */
  arrows?: { previous: ReactNode; next: ReactNode };
}

interface Props {
  page: number;
  pageCount: number;
  texts: NumberedPagerTexts;
  look?: NumberedPagerLook;
  /** A single missing page is shown rather than a gap (the default). */
  fillLoneGap?: boolean;
  onPage: (page: number) => void;
}

const classes = (...names: Array<string | false | undefined>) => names.filter(Boolean).join(' ') || undefined;

/** Previous, the page numbers with gaps where a run is left out, and next; nothing while there is one page. */
export function NumberedPager({ page, pageCount, texts, look = {}, fillLoneGap = true, onPage }: Props) {
  if (pageCount <= 1) return null;
  const { arrows } = look;
  return (
    <nav className={look.nav} aria-label={texts.label}>
      <button type="button" className={look.button} aria-label={arrows && texts.previous} disabled={page === 1} onClick={() => onPage(page - 1)}>
        {arrows ? arrows.previous : texts.previous}
      </button>
      {pageNumbers(page, pageCount, { fillLoneGap }).map((item, i) =>
        item === 'gap' ? (
          <span key={`gap-${i}`} className={look.gap} aria-hidden="true">
            …
          </span>
        ) : (
          <button
            key={item}
            type="button"
            className={classes(look.button, item === page && 'is-active')}
            aria-label={texts.page(item)}
            aria-current={item === page ? 'page' : undefined}
            onClick={() => onPage(item)}
          >
            {item}
          </button>
        ),
      )}
      <button type="button" className={look.button} aria-label={arrows && texts.next} disabled={page === pageCount} onClick={() => onPage(page + 1)}>
        {arrows ? arrows.next : texts.next}
      </button>
    </nav>
  );
}
