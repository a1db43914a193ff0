import { CircleSlash, X } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { ModalDialog } from '../../../core/ui/ModalDialog';

export type UnavailableFeature = 'transit' | 'transfer';

/** Says plainly that a feature is not in this build, instead of a button that does nothing. */
export function UnavailableNotice({ feature, onClose }: { feature: UnavailableFeature; onClose: () => void }) {
  const { t } = useT('inventory');
  return (
    <ModalDialog
      overlayClassName="inventory-confirm-overlay"
      className="inventory-confirm-modal inventory-unavailable"
      labelledBy="inventory-unavailable-title"
      describedBy="inventory-unavailable-message"
      onDismiss={onClose}
    >
      <span className="inventory-confirm-icon">
        <CircleSlash size={20} aria-hidden="true" />
      </span>
      <h2 id="inventory-unavailable-title">{t('unavailable.title')}</h2>
      <p id="inventory-unavailable-message">{t(`unavailable.${feature}`)}</p>
      <div className="inventory-confirm-actions">
        <button type="button" className="button button--secondary" onClick={onClose}>
          <X size={16} aria-hidden="true" />
          {t('unavailable.close')}
        </button>
      </div>
    </ModalDialog>
  );
}
