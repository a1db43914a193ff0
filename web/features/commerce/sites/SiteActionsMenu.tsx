import { MoreHorizontal } from 'lucide-react';
import { useCallback, useRef, useState, type ReactNode } from 'react';
import { useDismissOnOutside } from '../app/useDismissOnOutside';

export type SiteMenuItem =
  | { divider: true }
  | { label: string; icon: ReactNode; action: () => void; danger?: boolean; disabled?: boolean; title?: string };

export function SiteActionsMenu({ items, busy }: { items: readonly SiteMenuItem[]; busy: boolean }) {
  const [open, setOpen] = useState(false);
  const ref = useRef<HTMLDivElement>(null);
  const close = useCallback(() => setOpen(false), []);
  useDismissOnOutside(ref, open, close);
  return (
    <div className="site-actions" ref={ref}>
      <button type="button" className="icon-button" aria-label="Site actions" aria-haspopup="menu" aria-expanded={open} disabled={busy} onClick={() => setOpen((was) => !was)}>
        <MoreHorizontal size={18} aria-hidden="true" />
      </button>
      {open ? (
        <div className="site-actions-menu" role="menu">
          {items.map((item, index) =>
            'divider' in item ? (
              <hr key={`divider-${index}`} />
            ) : (
              <button
                key={item.label}
                type="button"
                role="menuitem"
                className={item.danger ? 'danger' : undefined}
                disabled={item.disabled}
                title={item.title}
                onClick={() => {
                  close();
                  item.action();
                }}
              >
                {item.icon}
                {item.label}
              </button>
            ),
          )}
        </div>
      ) : null}
    </div>
  );
}
