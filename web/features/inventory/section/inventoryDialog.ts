import type { Product } from '../model/Product';

/** The dialogs that act on one product; each opens over the detail drawer when that is open. */
export type ProductDialogKind = 'edit' | 'labels' | 'pdf' | 'receive' | 'move' | 'transfer';

/** Which of the section's dialogs is open; `detailSku` is the detail drawer a product dialog returns to. */
export type InventoryDialog =
  | { kind: 'none' }
  | { kind: 'add' }
  | { kind: 'scanner' }
  | { kind: 'categories' }
  | { kind: 'detail'; sku: string }
  | { kind: ProductDialogKind; sku: string; detailSku: string | null }
  | { kind: 'delete'; product: Product; detailSku: string | null };

const NONE: InventoryDialog = { kind: 'none' };

function detailSkuOf(dialog: InventoryDialog): string | null {
  if (dialog.kind === 'detail') return dialog.sku;
  return 'detailSku' in dialog ? dialog.detailSku : null;
}

function back(dialog: InventoryDialog): InventoryDialog {
  const detailSku = detailSkuOf(dialog);
  return detailSku === null || dialog.kind === 'detail' ? NONE : { kind: 'detail', sku: detailSku };
}

/** The transitions of the section's one dialog state. */
export const inventoryDialog = {
  none: NONE,
  detail: (sku: string): InventoryDialog => ({ kind: 'detail', sku }),
  /** A product dialog, kept over the detail drawer that was open. */
  product: (current: InventoryDialog, kind: ProductDialogKind, sku: string): InventoryDialog => ({
    kind,
    sku,
    detailSku: detailSkuOf(current),
  }),
  deleting: (current: InventoryDialog, product: Product): InventoryDialog => ({
    kind: 'delete',
    product,
    detailSku: detailSkuOf(current),
  }),
  /** Closes the dialog when it is one of `kinds`, back to the detail drawer under it; anything else stays. */
  close: (current: InventoryDialog, ...kinds: InventoryDialog['kind'][]): InventoryDialog =>
    kinds.includes(current.kind) ? back(current) : current,
  /** Closes the detail drawer, leaving a dialog opened from it. */
  closeDetail: (current: InventoryDialog): InventoryDialog =>
    current.kind === 'detail' ? NONE : 'detailSku' in current ? { ...current, detailSku: null } : current,
  detailSku: detailSkuOf,
  /** The SKU of the open dialog of `kind`, else null. */
  skuOf: (current: InventoryDialog, kind: ProductDialogKind | 'detail'): string | null =>
    current.kind === kind && 'sku' in current ? current.sku : null,
  /** The SKUs whose products the open dialogs show. */
  skus: (current: InventoryDialog): (string | null)[] => [detailSkuOf(current), 'sku' in current ? current.sku : null],
  /** Drops whatever shows a product that is gone. */
  without: (current: InventoryDialog, sku: string): InventoryDialog => {
    const detailSku = detailSkuOf(current);
    if ('sku' in current && current.sku === sku) return detailSku === null || detailSku === sku ? NONE : back(current);
    if (detailSku === sku && 'detailSku' in current) return { ...current, detailSku: null };
    return current;
  },
};
