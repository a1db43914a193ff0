import { startTransition, useEffect, useMemo, useRef, useState, type RefObject } from 'react';

/** Rows added each time the end of the table comes near the screen. */
export const ROWS_PER_WINDOW = 50;

/** No section's row is shorter: the first window is as many rows as the window's height holds at it. */
const SHORTEST_ROW_PX = 40;

/**
 * Rows drawn with the section itself: what the window can show. Drawing a whole window of rows before the first
 * frame is what made a big store's section slower to open than a small one's; the rest of the first window
 * follows once that frame is on screen, so a page of up to a window is whole as before.
 */
export const firstWindow = () => Math.min(ROWS_PER_WINDOW, Math.max(1, Math.ceil(window.innerHeight / SHORTEST_ROW_PX)));

/** Runs `run` after the next frame has been painted; the answer cancels it. */
function afterNextFrame(run: () => void): () => void {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const frame = requestAnimationFrame(() => (timer = setTimeout(run, 0)));
  return () => {
    cancelAnimationFrame(frame);
    clearTimeout(timer);
  };
}

/** How far below the screen the next rows are already drawn, so scrolling meets no gap. */
const AHEAD = '800px 0px';

export interface RowsInView<Row> {
  rows: readonly Row[];
  /** Set on an element after the last drawn row while rows are left to draw. */
  end: RefObject<HTMLDivElement | null> | null;
}

/**
 * A long list draws the rows the window shows, the rest of its first window once they are on screen, then the
 * next window each time the end of the table nears the screen: laying out thousands of rows at once is what made
 * a big store's section slow to open. Where the browser cannot tell (no IntersectionObserver), every row is drawn.
 */
export function useRowsInView<Row>(rows: readonly Row[]): RowsInView<Row> {
  const [count, setCount] = useState(firstWindow);
  const end = useRef<HTMLDivElement | null>(null);
  const observes = typeof IntersectionObserver !== 'undefined';
  const more = observes && rows.length > count;
  const firstWindowShort = more && count < ROWS_PER_WINDOW;

  // The rest of the first window once the rows the window shows are on screen: a transition, as each window
  // after it, so drawing gives way to the user's input.
  useEffect(() => {
    if (!firstWindowShort) return;
    return afterNextFrame(() => startTransition(() => setCount((current) => Math.max(current, ROWS_PER_WINDOW))));
  }, [firstWindowShort]);

  useEffect(() => {
    const element = end.current;
    if (!more || !element) return;
    // A new observer per window: its first report says whether the end is still near after the rows just drawn.
    const observer = new IntersectionObserver((entries) => {
      if (entries.some((entry) => entry.isIntersecting)) startTransition(() => setCount((current) => current + ROWS_PER_WINDOW));
    }, { rootMargin: AHEAD });
    observer.observe(element);
    return () => observer.disconnect();
  }, [more, count]);

  const drawn = useMemo(() => (more ? rows.slice(0, count) : rows), [more, rows, count]);
  return { rows: drawn, end: more ? end : null };
}
