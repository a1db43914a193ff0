import { X } from 'lucide-react';
import { useId, useRef, type ReactNode } from 'react';
import { useT } from '../../../core/i18n/useT';
import { useFocusTrap } from '../../../core/ui/useFocusTrap';

/** The customers' dialog frame: Escape, the close button and a press on the backdrop close it. */
export function CustomerModal({ eyebrow, title, onClose, children, footer }: { eyebrow: string; title: string; onClose: () => void; children: ReactNode; footer?: ReactNode }) {
  const { t } = useT('customers');
  const box = useRef<HTMLDivElement>(null);
  const titleId = useId();
  useFocusTrap(box, true, onClose);
  return (
    <div className="cus-overlay" onMouseDown={(event) => event.target === event.currentTarget && onClose()}>
      <div ref={box} className="cus-modal" role="dialog" aria-modal="true" aria-labelledby={titleId}>
        <header className="cus-modal-header">
          <div>
            <p className="eyebrow">{eyebrow}</p>
            <h2 id={titleId}>{title}</h2>
          </div>
          <button type="button" className="cus-icon-button" aria-label={t('modal.close')} onClick={onClose}>
            <X size={18} aria-hidden="true" />
          </button>
        </header>
        <div className="cus-modal-body">{children}</div>
        {footer && <footer className="cus-modal-footer">{footer}</footer>}
      </div>
    </div>
  );
}
