import { useEffect, useState, type RefObject } from 'react';
import { zoomAwareRect, type ZoomAwareRect } from './zoomAwareRect';

/** Measures the anchor on opening and again on every resize and every scroll anywhere in the page. */
export function useRepositionWhileOpen<P>(anchor: RefObject<HTMLElement | null>, open: boolean, place: (rect: ZoomAwareRect) => P): P | null {
  const [position, setPosition] = useState<P | null>(null);
  useEffect(() => {
    if (!open) {
      setPosition(null);
      return;
    }
    const measure = () => {
      if (anchor.current) setPosition(place(zoomAwareRect(anchor.current)));
    };
    measure();
    window.addEventListener('resize', measure);
    window.addEventListener('scroll', measure, true);
    return () => {
      window.removeEventListener('resize', measure);
      window.removeEventListener('scroll', measure, true);
    };
  }, [anchor, open, place]);
  return position;
}
