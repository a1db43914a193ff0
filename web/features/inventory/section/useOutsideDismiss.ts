import { useEffect, useRef, type RefObject } from 'react';

type Refs = RefObject<HTMLElement | null> | readonly RefObject<HTMLElement | null>[];

/** Dismisses a popover on a press outside its elements or Escape; optionally on outside scrolls and resizes. */
export function useOutsideDismiss(refs: Refs, active: boolean, dismiss: () => void, options: { closeOnScroll?: boolean } = {}) {
  const dismissRef = useRef(dismiss);
  dismissRef.current = dismiss;
  const refsRef = useRef(refs);
  refsRef.current = refs;
  const closeOnScroll = options.closeOnScroll ?? false;

  useEffect(() => {
    if (!active) return;
    const list = () => (Array.isArray(refsRef.current) ? refsRef.current : [refsRef.current as RefObject<HTMLElement | null>]);
    const outside = (target: EventTarget | null) =>
      !(target instanceof Node) || list().every((ref) => !ref.current || !ref.current.contains(target));
    const onPress = (event: MouseEvent) => {
      if (outside(event.target)) dismissRef.current();
    };
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') dismissRef.current();
    };
    const onScroll = (event: Event) => {
      if (outside(event.target)) dismissRef.current();
    };
    const onResize = () => dismissRef.current();
    document.addEventListener('mousedown', onPress);
    document.addEventListener('keydown', onKey);
    if (closeOnScroll) {
      document.addEventListener('scroll', onScroll, true);
      window.addEventListener('resize', onResize);
    }
    return () => {
      document.removeEventListener('mousedown', onPress);
      document.removeEventListener('keydown', onKey);
      document.removeEventListener('scroll', onScroll, true);
      window.removeEventListener('resize', onResize);
    };
  }, [active, closeOnScroll]);
}
