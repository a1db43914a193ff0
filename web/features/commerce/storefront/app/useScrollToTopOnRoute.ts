import { type RefObject, useEffect, useRef } from 'react';

/** A new route starts at the top: of the storefront's own frame when it is embedded, else of the page. */
export function useScrollToTopOnRoute(routeKey: string, embedded: boolean, frame: RefObject<HTMLElement | null>): void {
  const shown = useRef(routeKey);
  useEffect(() => {
    if (shown.current === routeKey) return;
    shown.current = routeKey;
    const scroller = embedded ? frame.current : document.scrollingElement;
    if (scroller) scroller.scrollTop = 0;
  }, [routeKey, embedded, frame]);
}
