import type { Dispatch, RefObject, SetStateAction } from 'react';
import { useT } from '../../../core/i18n/useT';
import { useStore } from '../../../core/session/useStore';
import type { ShellToastKind } from '../../../core/suite/useShellToast';
import type { ProductsService } from '../api/ProductsService';
import { CategoryManager } from '../categories/CategoryManager';
import { ProductDetailDrawer } from '../detail/ProductDetailDrawer';
import { SerialLabelDialog } from '../labels/SerialLabelDialog';
import type { Product } from '../model/Product';
import { BarcodeScanner } from '../scanner/BarcodeScanner';
import { DeleteProductDialog } from './DeleteProductDialog';
import { inventoryDialog, type InventoryDialog, type ProductDialogKind } from './inventoryDialog';
import { InventoryProductDrawer } from './InventoryProductDrawer';
import { ProductSheetPreview } from './ProductSheetPreview';
import { ReceiveUnitsModal } from './ReceiveUnitsModal';
import type { useCategoryActions } from './useCategoryActions';
import type { InventoryTransit } from './InventoryTransit';
import type { InventoryActions } from './useInventoryActions';
import type { InventoryQueryState } from './useInventoryQuery';

export interface InventoryDialogsProps {
  dialog: InventoryDialog;
  setDialog: Dispatch<SetStateAction<InventoryDialog>>;
  lookup: (sku: string | null) => Product | null;
  service: ProductsService;
  list: InventoryQueryState;
  actions: InventoryActions;
  categoryActions: ReturnType<typeof useCategoryActions>;
  inTransitOf: (product: Product) => number;
  transit: InventoryTransit;
  canTransfer: boolean;
  scanButton: RefObject<HTMLButtonElement | null>;
  showToast: (message: string, kind?: ShellToastKind) => void;
  record: (activity: string, reference: string) => void;
  afterSave: (added: boolean) => void;
}

/** The section's dialogs, drawn from its one dialog state. */
export function InventoryDialogs(props: InventoryDialogsProps) {
  const { dialog, setDialog, lookup, service, list, actions, showToast } = props;
  const { t } = useT('inventory');
  const { currentStore } = useStore();
  const open = (kind: ProductDialogKind) => (sku: string) => setDialog((current) => inventoryDialog.product(current, kind, sku));
  const close = (...kinds: InventoryDialog['kind'][]) => () => setDialog((current) => inventoryDialog.close(current, ...kinds));

  const labelsSku = inventoryDialog.skuOf(dialog, 'labels');
  const pdfProduct = lookup(inventoryDialog.skuOf(dialog, 'pdf'));
  const editSku = inventoryDialog.skuOf(dialog, 'edit');
  const receiveProduct = lookup(inventoryDialog.skuOf(dialog, 'receive'));
  const moveProduct = lookup(inventoryDialog.skuOf(dialog, 'move'));
  const transferProduct = lookup(inventoryDialog.skuOf(dialog, 'transfer'));
  // The drawer stays drawn under the dialog opened from it.
  const drawerProduct = lookup(inventoryDialog.detailSku(dialog));

  return (
    <>
      {dialog.kind === 'delete' && (
        <DeleteProductDialog
          product={dialog.product}
          onCancel={close('delete')}
          onConfirm={() => actions.deleteProduct(dialog.product)}
        />
      )}
      {dialog.kind === 'categories' && (
        <CategoryManager categories={list.categories} onClose={close('categories')} {...props.categoryActions} />
      )}
      <ProductDetailDrawer
        product={drawerProduct}
        inTransit={drawerProduct ? props.inTransitOf(drawerProduct) : 0}
        transitStatus={props.transit.status}
        canTransfer={props.canTransfer}
        repository={service}
        onClose={() => setDialog(inventoryDialog.closeDetail)}
        onEdit={open('edit')}
        onMoveToTransit={open('move')}
        onTransfer={open('transfer')}
        onReceive={open('receive')}
        onLabels={open('labels')}
        onPdf={(product) => open('pdf')(product.sku)}
        onDelete={(product) => setDialog((current) => inventoryDialog.deleting(current, product))}
      />
      {labelsSku && (
        <SerialLabelDialog product={lookup(labelsSku)} storeId={currentStore.id} repository={service} onClose={close('labels')} />
      )}
      {pdfProduct && (
        <ProductSheetPreview
          product={pdfProduct}
          service={service}
          onClose={close('pdf')}
          onDownloaded={() => showToast(t('toasts.pdfDownloaded', { name: pdfProduct.name }))}
        />
      )}
      <InventoryProductDrawer
        adding={dialog.kind === 'add'}
        editProduct={lookup(editSku)}
        editSku={editSku}
        service={service}
        list={list}
        showToast={showToast}
        record={props.record}
        afterSave={props.afterSave}
        onClose={close('add', 'edit')}
      />
      <BarcodeScanner
        open={dialog.kind === 'scanner'}
        onClose={close('scanner')}
        returnFocusRef={props.scanButton}
        actionLabel={t('showInInventory')}
        actionKind="show"
        onAdd={(sku) => void actions.showScanned(sku)}
        lookup={actions.findScanned}
        onReceive={actions.receiveNewStock}
        onReceiveUnits={actions.receiveUnits}
      />
      {receiveProduct && (
        <ReceiveUnitsModal
          product={receiveProduct}
          onClose={close('receive')}
          onReceive={async (quantity, note) => {
            await actions.receiveUnits(receiveProduct, quantity, note);
            close('receive')();
          }}
        />
      )}
      {moveProduct &&
        props.transit.moveDialog({
          product: moveProduct,
          onClose: close('move'),
          onMoved: (move) => {
            close('move')();
            list.refreshRows();
            showToast(actions.movedMessage(move, moveProduct));
          },
        })}
      {transferProduct &&
        props.transit.transferDialog({
          product: transferProduct,
          onClose: close('transfer'),
          onTransferred: (message) => {
            close('transfer')();
            list.refresh();
            showToast(message);
          },
        })}
    </>
  );
}
