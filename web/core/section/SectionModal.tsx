import { useId, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { ModalDialog } from '../ui/ModalDialog';
import { DialogHeader } from './DialogHeader';

/** The heading classes of a section whose dialogs predate the `<prefix>-modal-*` names. */
export interface SectionModalLook {
  eyebrow: string;
  close: string;
}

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
  look?: SectionModalLook;
  /** A selector of the element to start on; else the first control. */
  initialFocus?: string;
  /** Rendered on the body in its own `inventory-module`, above a drawer that is itself on the body. */
  portal?: boolean;
}

/** What a section's own dialog frame takes; the section adds its prefix, look and close label. */
export type SectionDialogProps = Pick<SectionModalProps, 'eyebrow' | 'title' | 'onClose' | 'children' | 'footer' | 'wide'>;

/** A section's titled dialog on the one modal frame: Escape, the backdrop and the close button call `onClose`. */
export function SectionModal({ prefix, eyebrow, title, closeLabel, onClose, children, footer, wide, look, initialFocus, portal }: SectionModalProps) {
  const titleId = useId();
  const dialog = (
    <ModalDialog
      overlayClassName={portal ? `inventory-module ${prefix}-overlay` : `${prefix}-overlay`}
      className={`${prefix}-modal${wide ? ` ${prefix}-modal--wide` : ''}`}
      labelledBy={titleId}
      onDismiss={onClose}
      initialFocus={initialFocus}
    >
      <DialogHeader
        className={`${prefix}-modal-header`}
        titleId={titleId}
        title={title}
        eyebrow={look ? <p className={look.eyebrow}>{eyebrow}</p> : <span className={`${prefix}-modal-eyebrow`}>{eyebrow}</span>}
        close={{ label: closeLabel, className: look?.close ?? `${prefix}-modal-close`, onClose }}
      />
      <div className={`${prefix}-modal-body`}>{children}</div>
      {footer && <footer className={`${prefix}-modal-footer`}>{footer}</footer>}
    </ModalDialog>
  );
  return portal ? createPortal(dialog, document.body) : dialog;
}
