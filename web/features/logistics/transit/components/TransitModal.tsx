import { X } from 'lucide-react';
import { useId, type ReactNode } from 'react';
import { useT } from '../../../../core/i18n/useT';
import { ModalDialog } from '../../../../core/ui/ModalDialog';

export interface TransitModalProps {
  title: string;
  eyebrow: string;
  onClose: () => void;
  wide?: boolean;
  children: ReactNode;
  footer?: ReactNode;
}

/** The modal frame of the transit screens; Escape, the backdrop and the close button all call `onClose`. */
export function TransitModal({ title, eyebrow, onClose, wide = false, children, footer }: TransitModalProps) {
  const { t } = useT('transit');
  const titleId = useId();
  return (
    <ModalDialog overlayClassName="transit-overlay" className={`transit-modal${wide ? ' transit-modal--wide' : ''}`} labelledBy={titleId} onDismiss={onClose}>
      <header className="transit-modal-header">
        <div>
          <p className="transit-modal-eyebrow">{eyebrow}</p>
          <h2 id={titleId}>{title}</h2>
        </div>
        <button type="button" className="transit-modal-close" aria-label={t('close')} onClick={onClose}>
          <X size={18} aria-hidden="true" />
        </button>
      </header>
      <div className="transit-modal-body">{children}</div>
      {footer && <footer className="transit-modal-footer">{footer}</footer>}
    </ModalDialog>
  );
}
