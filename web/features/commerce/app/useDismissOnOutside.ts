import { useEffect, type RefObject } from 'react';
import { useOverlayLayer } from '../../../core/section/useOverlayLayer';

/** While open, a mouse press outside the element or the Escape key closes it (Escape only while nothing is open above it). */
export function useDismissOnOutside(ref: RefObject<HTMLElement | null>, open: boolean, close: () => void): void {
  useOverlayLayer(open, close, { anywhere: true });
  useEffect(() => {
    if (!open) return;
    const onPress = (event: MouseEvent) => {
      if (ref.current && !ref.current.contains(event.target as Node)) close();
    };
    document.addEventListener('mousedown', onPress);
    return () => document.removeEventListener('mousedown', onPress);
  }, [ref, open, close]);
}
