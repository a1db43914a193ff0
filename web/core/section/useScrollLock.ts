import { useEffect } from 'react';

let holders = 0;
let released: (() => void) | null = null;

/** Keeps the page from scrolling under an open drawer; the scrollbar's width is kept so nothing shifts. */
export function useScrollLock(active: boolean): void {
  useEffect(() => {
    if (!active) return;
    if (holders++ === 0) {
      const { body, documentElement } = document;
      const overflow = body.style.overflow;
      const paddingRight = body.style.paddingRight;
      const scrollbar = window.innerWidth - documentElement.clientWidth;
      body.style.overflow = 'hidden';
      if (scrollbar > 0) body.style.paddingRight = `${scrollbar}px`;
      released = () => {
        body.style.overflow = overflow;
        body.style.paddingRight = paddingRight;
      };
    }
    return () => {
      if (--holders === 0) {
        released?.();
        released = null;
      }
    };
  }, [active]);
}
