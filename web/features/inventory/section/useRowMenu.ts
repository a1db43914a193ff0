import { useCallback, useRef, useState } from 'react';
import { zoomAwareRect } from '../../../core/ui/zoomAwareRect';
import { menuPosition } from './menuPosition';
import { useOutsideDismiss } from '../../../core/suite/useOutsideDismiss';

export interface RowMenu {
  sku: string;
  top: number;
  left: number;
}

/** The one open row menu: toggled by its row's button, closed by outside presses, Escape, scrolls and resizes. */
export function useRowMenu() {
  const [menu, setMenu] = useState<RowMenu | null>(null);
  const menuRef = useRef<HTMLDivElement>(null);
  const buttonRef = useRef<HTMLElement | null>(null);

  const dismiss = useCallback(() => setMenu(null), []);
  const close = useCallback(() => {
    setMenu(null);
    buttonRef.current?.focus();
  }, []);
  const toggle = useCallback((sku: string, button: HTMLButtonElement) => {
    setMenu((current) => {
      if (current?.sku === sku) return null;
      buttonRef.current = button;
      return { sku, ...menuPosition(zoomAwareRect(button)) };
    });
  }, []);

  useOutsideDismiss([menuRef, buttonRef], menu !== null, dismiss, { closeOnScroll: true });

  return { menu, menuRef, toggle, close };
}
