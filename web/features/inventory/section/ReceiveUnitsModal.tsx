import { useT } from '../../../core/i18n/useT';
import { TransitModal } from '../../transit/index';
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
    <TransitModal eyebrow={t('receiveModal.eyebrow')} title={t('receiveModal.title')} onClose={onClose}>
      <ReceiveUnitsForm key={product.sku} product={product} autoFocus onCancel={onClose} onReceive={onReceive} />
    </TransitModal>
  );
}
