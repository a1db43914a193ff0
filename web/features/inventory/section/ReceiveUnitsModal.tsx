import { X } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { ModalDialog } from '../../../core/ui/ModalDialog';
import type { Product } from '../model/Product';
import { ReceiveUnitsForm } from '../scanner/ReceiveUnitsForm';

export interface ReceiveUnitsModalProps {
  product: Product;
  onClose: () => void;
  onReceive: (quantity: number, note?: string) => Promise<void>;
}

/** The receive-units form of one product over the inventory section. */
export function ReceiveUnitsModal({ product, onClose, onReceive }: ReceiveUnitsModalProps) {
  const { t } = useT('inventory');
  return (
    <ModalDialog overlayClassName="inventory-confirm-overlay" className="inventory-receive-modal" labelledBy="inventory-receive-title" onDismiss={onClose}>
      <header>
        <div>
          <p className="eyebrow">{t('receiveModal.eyebrow')}</p>
          <h2 id="inventory-receive-title">{t('receiveModal.title')}</h2>
        </div>
        <button type="button" className="inventory-receive-close" aria-label={t('receive.cancel')} onClick={onClose}>
          <X size={18} aria-hidden="true" />
        </button>
      </header>
      <ReceiveUnitsForm key={product.sku} product={product} autoFocus onCancel={onClose} onReceive={onReceive} />
    </ModalDialog>
  );
}
