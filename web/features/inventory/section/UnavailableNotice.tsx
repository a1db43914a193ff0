import { CircleSlash, X } from 'lucide-react';
import { useRef } from 'react';
import { useT } from '../../../core/i18n/useT';
import { useFocusTrap } from '../../../core/ui/useFocusTrap';

export type UnavailableFeature = 'addProduct' | 'scanner' | 'receive' | 'transit' | 'transfer';

/** Says plainly that a feature is not in this build, instead of a button that does nothing. */
export function UnavailableNotice({ feature, onClose }: { feature: UnavailableFeature; onClose: () => void }) {
  const { t } = useT('inventory');
  const dialogRef = useRef<HTMLElement>(null);
  useFocusTrap(dialogRef, true, onClose);
  return (
    <div
      className="inventory-confirm-overlay"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) onClose();
      }}
    >
      <section
        ref={dialogRef}
        className="inventory-confirm-modal inventory-unavailable"
        role="dialog"
        aria-modal="true"
        aria-labelledby="inventory-unavailable-title"
        aria-describedby="inventory-unavailable-message"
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
      </section>
    </div>
  );
}
