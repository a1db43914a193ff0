import { ChevronLeft, ChevronRight } from 'lucide-react';

export interface PagerTexts {
  /** Which rows are shown, of how many. */
  showing: string;
  page: string;
  previous: string;
  next: string;
}

/** The footer of a paged table: what is shown, and the previous and next pages. */
export function Pager({ page, pageCount, className, texts, onPage }: { page: number; pageCount: number; className: string; texts: PagerTexts; onPage: (page: number) => void }) {
  return (
    <footer className={className}>
      <span>{texts.showing}</span>
      <div>
        <button type="button" aria-label={texts.previous} disabled={page <= 1} onClick={() => onPage(Math.max(1, page - 1))}>
          <ChevronLeft size={16} aria-hidden="true" />
        </button>
        <span>{texts.page}</span>
        <button type="button" aria-label={texts.next} disabled={page >= pageCount} onClick={() => onPage(Math.min(pageCount, page + 1))}>
          <ChevronRight size={16} aria-hidden="true" />
        </button>
      </div>
    </footer>
  );
}
