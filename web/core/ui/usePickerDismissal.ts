import { useEffect, useRef, type RefObject } from 'react';
import { useOverlayLayer } from '../section/useOverlayLayer';

/** Closes an open picker on Escape (`onEscape`) and on a press outside the elements it is made of (`onOutside`). */
export function usePickerDismissal(open: boolean, parts: readonly RefObject<HTMLElement | null>[], onEscape: () => void, onOutside: () => void): void {
  const latest = useRef({ parts, onOutside });
  latest.current = { parts, onOutside };

  // On the overlay stack while open, so Escape closes the picker and not the dialog around it, also before the
  // focus has reached a day.
  useOverlayLayer(open, onEscape, { anywhere: true });

  useEffect(() => {
    if (!open) return;
    const onMouseDown = (event: MouseEvent) => {
      const target = event.target as Node;
      if (latest.current.parts.some((part) => part.current?.contains(target))) return;
      latest.current.onOutside();
    };
    document.addEventListener('mousedown', onMouseDown);
    return () => document.removeEventListener('mousedown', onMouseDown);
  }, [open]);
}
