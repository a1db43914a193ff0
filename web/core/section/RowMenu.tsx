import { useEffect, type KeyboardEvent, type ReactNode, type RefObject } from 'react';
import type { RowMenuPlacement } from './rowMenuPosition';

export interface RowMenuEntry {
  key: string;
  icon: ReactNode;
  text: string;
  hint?: string;
  enabled: boolean;
  danger?: boolean;
  action: () => void;
}

/** A section's own class names for its row menu. */
export interface RowMenuClasses {
  menu: string;
  danger: string;
}

export interface RowMenuProps {
  menuRef: RefObject<HTMLDivElement | null>;
  label: string;
  position: RowMenuPlacement;
  entries: RowMenuEntry[];
  classes: RowMenuClasses;
  onClose: () => void;
}

const NEXT_INDEX: Record<string, (index: number, count: number) => number> = {
  ArrowDown: (index, count) => (index + 1) % count,
  ArrowUp: (index, count) => (index - 1 + count) % count,
  Home: () => 0,
  End: (_index, count) => count - 1,
};

/** The actions of one table row: focused on its first item, arrows move, Escape and Tab close it. */
export function RowMenu({ menuRef, label, position, entries, classes, onClose }: RowMenuProps) {
  useEffect(() => {
    menuRef.current?.querySelector<HTMLElement>('[role="menuitem"]')?.focus({ preventScroll: true });
  }, [menuRef]);

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key === 'Escape' || event.key === 'Tab') {
      event.preventDefault();
      event.stopPropagation();
      onClose();
      return;
    }
    const next = NEXT_INDEX[event.key];
    if (!next || !menuRef.current) return;
    event.preventDefault();
    const items = [...menuRef.current.querySelectorAll<HTMLElement>('[role="menuitem"]')];
    const index = items.indexOf(document.activeElement as HTMLElement);
    items[next(index < 0 ? 0 : index, items.length)]?.focus();
  };

  return (
    <div ref={menuRef} role="menu" aria-label={label} className={classes.menu} style={position} onKeyDown={onKeyDown}>
      {entries.map((entry) => (
        <button
          key={entry.key}
          type="button"
          role="menuitem"
          className={entry.danger ? classes.danger : undefined}
          aria-disabled={entry.enabled ? undefined : 'true'}
          onClick={() => {
            if (!entry.enabled) return;
            onClose();
            entry.action();
          }}
        >
          <span aria-hidden="true">{entry.icon}</span>
          <span>
            {entry.text}
            {entry.hint && <small>{entry.hint}</small>}
          </span>
        </button>
      ))}
    </div>
  );
}
