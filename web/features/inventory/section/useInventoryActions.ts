import type { Dispatch, SetStateAction } from 'react';
import { useT } from '../../../core/i18n/useT';
import { failureMessage } from '../../../core/errors/failureMessage';
import type { ShellToastKind } from '../../../core/suite/useShellToast';
import { productKey } from '../../../core/stock/productKey';
import type { ProductIntake, ProductsService } from '../api/ProductsService';
import type { Product } from '../model/Product';
import { receiveDoneMessage } from '../scanner/receiveDoneMessage';
import { inventoryDialog, type InventoryDialog } from './inventoryDialog';
import type { StockMove } from './InventoryTransit';
import type { InventoryQueryState } from './useInventoryQuery';

export interface InventoryActionDeps {
  service: ProductsService;
  list: InventoryQueryState;
  showToast: (message: string, kind?: ShellToastKind) => void;
  record: (activity: string, reference: string) => void;
  setDialog: Dispatch<SetStateAction<InventoryDialog>>;
}

/** What the section's dialogs do to stock: receive, scan, delete, and the toast of a move. */
export function useInventoryActions({ service, list, showToast, record, setDialog }: InventoryActionDeps) {
  const { t } = useT('inventory');

  const receiveUnits = async (product: Product, quantity: number, note?: string) => {
    const updated = await service.receiveUnits(product, quantity, note);
    list.refresh();
    showToast(receiveDoneMessage(quantity, updated.name));
    record('Units received', updated.sku);
  };
  const receiveNewStock = async (intake: ProductIntake) => {
    const received = await service.receive(intake);
    list.refresh();
    list.setTab('All');
    list.setQuery(received.sku);
    showToast(t('toasts.received', { name: received.name, count: intake.quantity }));
  };
  const findScanned = async (code: string) => {
    const wanted = code.trim().toLowerCase();
    const page = await service.search({ query: code, page: 1, pageSize: 25 });
    return page.items.find((item) => item.sku.toLowerCase() === wanted || item.barcode?.toLowerCase() === wanted) ?? null;
  };
  // The product may have been deleted since it was scanned: say so rather than filter to nothing.
  const showScanned = async (sku: string) => {
    const current = await service.getBySku(sku).catch(() => undefined);
    if (current === null) {
      showToast(t('toasts.gone'), 'error');
      return;
    }
    list.setTab('All');
    list.setQuery(sku);
  };

  const deleteProduct = async (product: Product) => {
    try {
      await service.delete(product.sku);
    } catch (failure) {
      const reason = failureMessage(failure);
      showToast(
        reason ? t('toasts.deleteFailedReason', { name: product.name, reason }) : t('toasts.deleteFailed', { name: product.name }),
        'error',
      );
      return;
    }
    list.refresh();
    setDialog(inventoryDialog.none);
    showToast(t('toasts.deleted', { name: product.name }));
    record('Product deleted', product.sku);
  };

  const movedMessage = (move: StockMove, moved: Product) => {
    const name =
      productKey(moved) === move.productId
        ? moved.name
        : (list.items.find((item) => productKey(item) === move.productId)?.name ?? t('toasts.theProduct'));
    return t('toasts.moved', { units: t('units', { count: move.quantity }), name, destination: move.destination });
  };

  return { receiveUnits, receiveNewStock, findScanned, showScanned, deleteProduct, movedMessage };
}

export type InventoryActions = ReturnType<typeof useInventoryActions>;
