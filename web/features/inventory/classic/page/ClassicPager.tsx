import { MIN_SEARCH_CHARS } from '../api/classicProductQuery';
import { SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';

interface ClassicPagerProps {
  pageIndex: number;
  search: string;
  loading: boolean;
  hasNext: boolean;
  onPrevious: () => void;
  onNext: () => void;
}

export function ClassicPager({ pageIndex, search, loading, hasNext, onPrevious, onNext }: ClassicPagerProps) {
  const typed = search.trim().length;
  const hint = typed > 0 && typed < MIN_SEARCH_CHARS ? ' (type 3+ characters to search)' : '';
  return (
    <div className="flex items-center justify-between gap-3">
      <button type="button" className={SECONDARY_BUTTON} disabled={pageIndex === 0 || loading} onClick={onPrevious}>
        Prev
      </button>
      <span className="text-sm text-slate-600">{`Page ${pageIndex + 1}${hint}`}</span>
      <button type="button" className={SECONDARY_BUTTON} disabled={!hasNext || loading} onClick={onNext}>
        Next
      </button>
    </div>
  );
}
