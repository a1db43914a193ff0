import { useCallback, useRef, useState } from 'react';
import { zoomAwareRect } from '../ui/zoomAwareRect';
import { ROW_MENU_PLACEMENT, type RowMenuEdge, type RowMenuPlacement } from './rowMenuPosition';
import { useOutsideDismiss } from '../suite/useOutsideDismiss';

export interface OpenRowMenu {
  /** The row it belongs to. */
  row: string;
  position: RowMenuPlacement;
}

/** The one open row menu: toggled by its row's button, closed by outside presses, Escape, scrolls and resizes. */
export function useRowMenu({ edge = 'left' }: { edge?: RowMenuEdge } = {}) {
  const [menu, setMenu] = useState<OpenRowMenu | null>(null);
  const menuRef = useRef<HTMLDivElement>(null);
  const buttonRef = useRef<HTMLElement | null>(null);

  const dismiss = useCallback(() => setMenu(null), []);
  const close = useCallback(() => {
    setMenu(null);
    buttonRef.current?.focus();
  }, []);
  const toggle = useCallback((row: string, button: HTMLButtonElement) => {
    setMenu((current) => {
      if (current?.row === row) return null;
      buttonRef.current = button;
      return { row, position: ROW_MENU_PLACEMENT[edge](zoomAwareRect(button)) };
    });
  }, [edge]);

  useOutsideDismiss([menuRef, buttonRef], menu !== null, dismiss, { closeOnScroll: true });

  return { menu, menuRef, toggle, close };
}
