import { X } from 'lucide-react';
import { useId, type ReactNode } from 'react';
import { ModalDialog } from './ModalDialog';

export interface SectionModalProps {
  /** The section's class prefix: `inv` gives `inv-overlay`, `inv-modal`, `inv-modal--wide`. */
  prefix: string;
  eyebrow: string;
  title: string;
  closeLabel: string;
  /** Left out while the dialog must stay open (a choice is running). */
  onClose?: () => void;
  children: ReactNode;
  footer?: ReactNode;
  wide?: boolean;
}

/** A section's titled dialog on the one modal frame: Escape, the backdrop and the close button call `onClose`. */
export function SectionModal({ prefix, eyebrow, title, closeLabel, onClose, children, footer, wide }: SectionModalProps) {
  const titleId = useId();
  return (
    <ModalDialog overlayClassName={`${prefix}-overlay`} className={`${prefix}-modal${wide ? ` ${prefix}-modal--wide` : ''}`} labelledBy={titleId} onDismiss={onClose}>
      <header className={`${prefix}-modal-header`}>
        <div>
          <span className={`${prefix}-modal-eyebrow`}>{eyebrow}</span>
          <h2 id={titleId}>{title}</h2>
        </div>
        <button type="button" className={`${prefix}-modal-close`} aria-label={closeLabel} onClick={() => onClose?.()} disabled={!onClose}>
          <X size={18} aria-hidden="true" />
        </button>
      </header>
      <div className={`${prefix}-modal-body`}>{children}</div>
      {footer && <footer className={`${prefix}-modal-footer`}>{footer}</footer>}
    </ModalDialog>
  );
}
