import { createPortal } from 'react-dom';
import type { useRowMenu } from '../../../core/section/useRowMenu';
import type { Product } from '../model/Product';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import type { ProductDialogKind } from './inventoryDialog';
import { ProductActionMenu } from './ProductActionMenu';
import { transitBlocker } from './transitBlocker';

export interface InventoryRowMenuProps {
  rowMenu: ReturnType<typeof useRowMenu>;
  items: readonly Product[];
  transitStatus: SectionDataStatus;
  canTransfer: boolean;
  onView: (sku: string) => void;
  onDialog: (kind: ProductDialogKind, sku: string) => void;
  onDelete: (product: Product) => void;
}

/** The open row's action menu, in a layer of its own above the table. */
export function InventoryRowMenu({ rowMenu, items, transitStatus, canTransfer, onView, onDialog, onDelete }: InventoryRowMenuProps) {
  const item = rowMenu.menu ? items.find((candidate) => candidate.sku === rowMenu.menu?.row) : undefined;
  if (!rowMenu.menu || !item) return null;
  return createPortal(
    <div className="inventory-module inventory-menu-layer">
      <ProductActionMenu
        menuRef={rowMenu.menuRef}
        item={item}
        position={rowMenu.menu.position}
        transitBlocker={transitBlocker(item, transitStatus)}
        canTransfer={canTransfer}
        onClose={rowMenu.close}
        onView={() => onView(item.sku)}
        onEdit={() => onDialog('edit', item.sku)}
        onPdf={() => onDialog('pdf', item.sku)}
        onLabels={() => onDialog('labels', item.sku)}
        onMoveToTransit={() => onDialog('move', item.sku)}
        onTransfer={() => onDialog('transfer', item.sku)}
        onDelete={() => onDelete(item)}
      />
    </div>,
    document.body,
  );
}
