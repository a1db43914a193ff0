import { ChevronLeft, ChevronRight } from 'lucide-react';

export interface PagerTexts {
  /** Which rows are shown, of how many. */
  showing: string;
  page: string;
  previous: string;
  next: string;
}

interface Props {
  page: number;
  pageCount: number;
  className: string;
  texts: PagerTexts;
  /** The arrows' size, where a section draws them smaller. */
  iconSize?: number;
  onPage: (page: number) => void;
}

/** The footer of a paged table: what is shown, and the previous and next pages. */
export function Pager({ page, pageCount, className, texts, iconSize = 16, onPage }: Props) {
  return (
    <footer className={className}>
      <span>{texts.showing}</span>
      <div>
        <button type="button" aria-label={texts.previous} disabled={page <= 1} onClick={() => onPage(Math.max(1, page - 1))}>
          <ChevronLeft size={iconSize} aria-hidden="true" />
        </button>
        <span>{texts.page}</span>
        <button type="button" aria-label={texts.next} disabled={page >= pageCount} onClick={() => onPage(Math.min(pageCount, page + 1))}>
          <ChevronRight size={iconSize} aria-hidden="true" />
        </button>
      </div>
    </footer>
  );
}
