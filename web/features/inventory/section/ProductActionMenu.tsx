import { ArrowRightLeft, Download, Eye, Pencil, Printer, Trash2, Truck } from 'lucide-react';
import { useEffect, type KeyboardEvent, type ReactNode, type RefObject } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { Product } from '../model/Product';

export interface ProductActionMenuProps {
  menuRef: RefObject<HTMLDivElement | null>;
  item: Product;
  position: { top: number; left: number };
  transitBlocker: string | null;
  canTransfer: boolean;
  onClose: () => void;
  onView: () => void;
  onEdit: () => void;
  onPdf: () => void;
  onLabels: () => void;
  onMoveToTransit: () => void;
  onTransfer: () => void;
  onDelete: () => void;
}

interface MenuEntry {
  key: string;
  icon: ReactNode;
  text: string;
  hint?: string;
  enabled: boolean;
  danger?: boolean;
  action: () => void;
}

const NEXT_INDEX: Record<string, (index: number, count: number) => number> = {
  ArrowDown: (index, count) => (index + 1) % count,
  ArrowUp: (index, count) => (index - 1 + count) % count,
  Home: () => 0,
  End: (_index, count) => count - 1,
};

export function ProductActionMenu(props: ProductActionMenuProps) {
  const { menuRef, item, position, transitBlocker, canTransfer, onClose } = props;
  const { t } = useT('inventory');

  const entries: MenuEntry[] = [
    { key: 'view', icon: <Eye size={16} />, text: t('menu.view'), enabled: true, action: props.onView },
    { key: 'edit', icon: <Pencil size={16} />, text: t('menu.edit'), enabled: true, action: props.onEdit },
    { key: 'pdf', icon: <Download size={16} />, text: t('menu.pdf'), enabled: true, action: props.onPdf },
    { key: 'labels', icon: <Printer size={16} />, text: t('menu.labels'), enabled: true, action: props.onLabels },
    {
      key: 'move',
      icon: <Truck size={16} />,
      text: t('menu.move'),
      hint: transitBlocker ?? t('menu.moveHint'),
      enabled: transitBlocker === null,
      action: props.onMoveToTransit,
    },
    ...(canTransfer
      ? [
          {
            key: 'transfer',
            icon: <ArrowRightLeft size={16} />,
            text: t('menu.transfer'),
            hint: item.id ? t('menu.transferHint') : t('transit.notSaved'),
            enabled: Boolean(item.id),
            action: props.onTransfer,
          },
        ]
      : []),
    { key: 'delete', icon: <Trash2 size={16} />, text: t('menu.delete'), enabled: true, danger: true, action: props.onDelete },
  ];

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
    <div
      ref={menuRef}
      role="menu"
      aria-label={t('menu.label', { name: item.name })}
      className="inventory-action-menu inventory-action-portal"
      style={{ top: position.top, left: position.left }}
      onKeyDown={onKeyDown}
    >
      {entries.map((entry) => (
        <button
          key={entry.key}
          type="button"
          role="menuitem"
          className={entry.danger ? 'inventory-action-danger' : undefined}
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
