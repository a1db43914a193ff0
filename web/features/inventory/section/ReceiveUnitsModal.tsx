import { useT } from '../../../core/i18n/useT';
import { SectionModal } from '../../../core/section/SectionModal';
import type { Product } from '../model/Product';
import { ReceiveUnitsForm } from '../scanner/ReceiveUnitsForm';

export interface ReceiveUnitsModalProps {
  product: Product;
  onClose: () => void;
  onReceive: (quantity: number, note?: string) => Promise<void>;
}

/** The receive-units form of one product over the inventory section, in the frame of the stock dialogs. */
export function ReceiveUnitsModal({ product, onClose, onReceive }: ReceiveUnitsModalProps) {
  const { t } = useT('inventory');
  return (
    <SectionModal prefix="transit" closeLabel={t('receiveModal.close')} eyebrow={t('receiveModal.eyebrow')} title={t('receiveModal.title')} onClose={onClose}>
      <ReceiveUnitsForm key={product.sku} product={product} autoFocus onCancel={onClose} onReceive={onReceive} />
    </SectionModal>
  );
}
