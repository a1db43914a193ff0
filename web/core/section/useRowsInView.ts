import { useEffect, useMemo, useRef, useState, type RefObject } from 'react';

/** Rows added each time the end of the table comes near the screen. */
export const ROWS_PER_WINDOW = 50;

/** How far below the screen the next rows are already drawn, so scrolling meets no gap. */
const AHEAD = '800px 0px';

export interface RowsInView<Row> {
  rows: readonly Row[];
  /** Set on an element after the last drawn row while rows are left to draw. */
  end: RefObject<HTMLDivElement | null> | null;
}

/**
 * A long list draws only its first rows and the next ones as the end of the table nears the screen: laying out
 * thousands of rows at once is what made a big store's section slow to open. Where the browser cannot tell
 * (no IntersectionObserver), every row is drawn.
 */
export function useRowsInView<Row>(rows: readonly Row[]): RowsInView<Row> {
  const [count, setCount] = useState(ROWS_PER_WINDOW);
  const end = useRef<HTMLDivElement | null>(null);
  const observes = typeof IntersectionObserver !== 'undefined';
  const more = observes && rows.length > count;

  useEffect(() => {
    const element = end.current;
    if (!more || !element) return;
    // A new observer per window: its first report says whether the end is still near after the rows just drawn.
    const observer = new IntersectionObserver((entries) => {
      if (entries.some((entry) => entry.isIntersecting)) setCount((current) => current + ROWS_PER_WINDOW);
    }, { rootMargin: AHEAD });
    observer.observe(element);
    return () => observer.disconnect();
  }, [more, count]);

  const drawn = useMemo(() => (more ? rows.slice(0, count) : rows), [more, rows, count]);
  return { rows: drawn, end: more ? end : null };
}
