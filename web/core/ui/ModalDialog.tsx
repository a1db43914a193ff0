import { useRef, type ReactNode } from 'react';
import { useOverlayLayer } from '../section/useOverlayLayer';
import { useFocusTrap } from './useFocusTrap';

export interface ModalDialogProps {
  role?: 'dialog' | 'alertdialog';
  labelledBy: string;
  describedBy?: string;
  overlayClassName: string;
  className: string;
  /** Escape and a press on the backdrop; left out while the dialog must stay open. */
  onDismiss?: () => void;
  /** False for a confirmation only a press can answer: Escape then leaves it open. */
  escapeDismisses?: boolean;
  /** A selector of the element to start on; else the first control. */
  initialFocus?: string;
  children: ReactNode;
}

/** The one modal frame, on the overlay stack: it takes the focus when it opens, keeps it inside, and gives it back to its opener. */
export function ModalDialog({
  role = 'dialog',
  labelledBy,
  describedBy,
  overlayClassName,
  className,
  onDismiss,
  escapeDismisses = true,
  initialFocus,
  children,
}: ModalDialogProps) {
  const dialogRef = useRef<HTMLElement>(null);
  useFocusTrap(dialogRef, true, useOverlayLayer(true, escapeDismisses ? onDismiss : undefined), { initialFocus });
  return (
    <div
      className={overlayClassName}
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) onDismiss?.();
      }}
    >
      <section ref={dialogRef} className={className} role={role} aria-modal="true" aria-labelledby={labelledBy} aria-describedby={describedBy} tabIndex={-1}>
        {children}
      </section>
    </div>
  );
}
