import { FOCUS_RING, SMALL_BUTTON } from '../../../../core/classic/classicButtons';

interface AuditPagerProps {
  pageIndex: number;
  canPrev: boolean;
  canNext: boolean;
  onPrev: () => void;
  onNext: () => void;
  /** Names the buttons after their table when a page holds several pagers. */
  tableTitle?: string;
}

export function AuditPager({ pageIndex, canPrev, canNext, onPrev, onNext, tableTitle }: AuditPagerProps) {
  return (
    <div className="mt-3 flex items-center justify-end gap-2 text-sm text-slate-600">
      <button
        type="button"
        className={`${SMALL_BUTTON} ${FOCUS_RING}`}
        disabled={!canPrev}
        aria-label={tableTitle ? `Previous page of ${tableTitle}` : undefined}
        onClick={onPrev}
      >
        Prev
      </button>
      <span>Page {pageIndex + 1}</span>
      <button
        type="button"
        className={`${SMALL_BUTTON} ${FOCUS_RING}`}
        disabled={!canNext}
        aria-label={tableTitle ? `Next page of ${tableTitle}` : undefined}
        onClick={onNext}
      >
        Next
      </button>
    </div>
  );
}
