import { ArrowRightLeft, Download, Eye, Pencil, Printer, Trash2, Truck } from 'lucide-react';
import type { RefObject } from 'react';
import { useT } from '../../../core/i18n/useT';
import { RowMenu, type RowMenuEntry } from '../../../core/section/RowMenu';
import type { RowMenuPlacement } from '../../../core/section/rowMenuPosition';
import type { Product } from '../model/Product';

export interface ProductActionMenuProps {
  menuRef: RefObject<HTMLDivElement | null>;
  item: Product;
  position: RowMenuPlacement;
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

const MENU_CLASSES = { menu: 'inventory-action-menu inventory-action-portal', danger: 'inventory-action-danger' };

export function ProductActionMenu(props: ProductActionMenuProps) {
  const { menuRef, item, position, transitBlocker, canTransfer, onClose } = props;
  const { t } = useT('inventory');

  const entries: RowMenuEntry[] = [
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

  return (
    <RowMenu
      menuRef={menuRef}
      label={t('menu.label', { name: item.name })}
      position={position}
      entries={entries}
      classes={MENU_CLASSES}
      onClose={onClose}
    />
  );
}
