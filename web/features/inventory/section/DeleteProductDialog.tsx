import { Trash2 } from 'lucide-react';
import { useRef, useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { ModalDialog } from '../../../core/ui/ModalDialog';
import type { Product } from '../model/Product';

export function DeleteProductDialog({
  product,
  onCancel,
  onConfirm,
}: {
  product: Product;
  onCancel: () => void;
  onConfirm: () => Promise<void>;
}) {
  const { t } = useT('inventory');
  const [busy, setBusy] = useState(false);
  // A second click before the re-render must not start a second delete.
  const busyRef = useRef(false);

  const confirm = async () => {
    if (busyRef.current) return;
    busyRef.current = true;
    setBusy(true);
    try {
      await onConfirm();
    } finally {
      busyRef.current = false;
      setBusy(false);
    }
  };

  return (
    <ModalDialog
      role="alertdialog"
      overlayClassName="inventory-confirm-overlay"
      className="inventory-confirm-modal"
      labelledBy="delete-product-title"
      describedBy="delete-product-message"
      onDismiss={busy ? undefined : onCancel}
      escapeDismisses={false}
    >
      <span className="inventory-confirm-icon">
        <Trash2 size={20} aria-hidden="true" />
      </span>
      <h2 id="delete-product-title">{t('deleteProduct.title')}</h2>
      <p id="delete-product-message">{t('deleteProduct.message', { name: product.name })}</p>
      <div className="inventory-confirm-actions">
        <button type="button" className="button button--secondary" disabled={busy} onClick={onCancel}>
          {t('deleteProduct.cancel')}
        </button>
        <button type="button" className="button inventory-delete-button" disabled={busy} onClick={() => void confirm()}>
          <Trash2 size={16} aria-hidden="true" />
          {busy ? t('deleteProduct.deleting') : t('deleteProduct.confirm')}
        </button>
      </div>
    </ModalDialog>
  );
}
