import { X } from 'lucide-react';
import { useEffect, useId, useRef, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { useT } from '../../../core/i18n/useT';
import { useFocusTrap } from '../../../core/ui/useFocusTrap';

export interface WaiverModalProps {
  eyebrow: string;
  title: string;
  onClose: () => void;
  children: ReactNode;
  footer?: ReactNode;
  wide?: boolean;
}

/** The section's dialog frame: Escape or a press on the backdrop asks to close. */
export function WaiverModal({ eyebrow, title, onClose, children, footer, wide = false }: WaiverModalProps) {
  const { t } = useT('waivers');
  const titleId = useId();
  const dialogRef = useRef<HTMLDivElement>(null);
  const onCloseRef = useRef(onClose);
  onCloseRef.current = onClose;
  useFocusTrap(dialogRef, true);

  useEffect(() => {
    // Caught before the drawer beneath sees it, so Escape closes only this dialog.
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== 'Escape' || document.querySelector('[role="alertdialog"]')) return;
      event.stopPropagation();
      event.preventDefault();
      onCloseRef.current();
    };
    window.addEventListener('keydown', onKeyDown, true);
    return () => window.removeEventListener('keydown', onKeyDown, true);
  }, []);

  return createPortal(
    <div
      className="inventory-module wvr-overlay"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) onClose();
      }}
    >
      <div ref={dialogRef} className={`wvr-modal${wide ? ' wvr-modal--wide' : ''}`} role="dialog" aria-modal="true" aria-labelledby={titleId}>
        <header className="wvr-modal-header">
          <div>
            <p className="wvr-modal-eyebrow">{eyebrow}</p>
            <h2 id={titleId}>{title}</h2>
          </div>
          <button type="button" className="wvr-icon-button" aria-label={t('modal.close')} onClick={onClose}>
            <X size={18} aria-hidden="true" />
          </button>
        </header>
        <div className="wvr-modal-body">{children}</div>
        {footer && <footer className="wvr-modal-footer">{footer}</footer>}
      </div>
    </div>,
    document.body,
  );
}
