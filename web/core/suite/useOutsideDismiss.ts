import { useEffect, useRef, type RefObject } from 'react';
import { useOverlayLayer } from '../section/useOverlayLayer';

type ElementRef = RefObject<HTMLElement | null>;

function insideAny(refs: readonly ElementRef[], target: EventTarget | null): boolean {
  return target instanceof Node && refs.some((ref) => ref.current?.contains(target) === true);
}

/** Closes a popover on a press outside its elements and on Escape while nothing is open above it; optionally on outside scrolls and resizes. */
export function useOutsideDismiss(
  refs: ElementRef | readonly ElementRef[],
  active: boolean,
  dismiss: () => void,
  { closeOnScroll = false }: { closeOnScroll?: boolean } = {},
): void {
  // The latest values, so a new list or action each render does not re-attach the listeners.
  const latest = useRef({ refs, dismiss });
  latest.current = { refs, dismiss };
  useOverlayLayer(active, () => latest.current.dismiss(), { anywhere: true });

  useEffect(() => {
    if (!active) return;
    const elements = () => {
      const given = latest.current.refs;
      return Array.isArray(given) ? given : [given as ElementRef];
    };
    const onPress = (event: MouseEvent) => {
      if (!insideAny(elements(), event.target)) latest.current.dismiss();
    };
    // A scroll begun before opening (the one bringing the trigger into view) sends its event with the next
    // frame's rendering, ahead of that frame's callbacks: only scrolls after that frame dismiss.
    let scrollsDismiss = false;
    const onScroll = (event: Event) => {
      if (scrollsDismiss && !insideAny(elements(), event.target)) latest.current.dismiss();
    };
    const onResize = () => latest.current.dismiss();
    document.addEventListener('mousedown', onPress);
    const armScrolls = closeOnScroll ? requestAnimationFrame(() => (scrollsDismiss = true)) : 0;
    if (closeOnScroll) {
      document.addEventListener('scroll', onScroll, true);
      window.addEventListener('resize', onResize);
    }
    return () => {
      cancelAnimationFrame(armScrolls);
      document.removeEventListener('mousedown', onPress);
      document.removeEventListener('scroll', onScroll, true);
      window.removeEventListener('resize', onResize);
    };
  }, [active, closeOnScroll]);
}
