import { X } from 'lucide-react';
import { useEffect, useId, useRef, type ReactNode } from 'react';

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

/** A section's modal frame: Escape anywhere or a press outside closes it; the focus comes back to its opener. */
export function SectionModal({ prefix, eyebrow, title, closeLabel, onClose, children, footer, wide }: SectionModalProps) {
  const titleId = useId();
  const dialogRef = useRef<HTMLElement>(null);
  const onCloseRef = useRef(onClose);
  onCloseRef.current = onClose;

  useEffect(() => {
    const opener = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    if (!dialogRef.current?.contains(document.activeElement)) dialogRef.current?.focus({ preventScroll: true });
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== 'Escape') return;
      event.stopPropagation();
      onCloseRef.current?.();
    };
    window.addEventListener('keydown', onKeyDown, true);
    return () => {
      window.removeEventListener('keydown', onKeyDown, true);
      if (opener?.isConnected) opener.focus({ preventScroll: true });
    };
  }, []);

  return (
    <div
      className={`${prefix}-overlay`}
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) onClose?.();
      }}
    >
      <section ref={dialogRef} className={`${prefix}-modal${wide ? ` ${prefix}-modal--wide` : ''}`} role="dialog" aria-modal="true" aria-labelledby={titleId} tabIndex={-1}>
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
      </section>
    </div>
  );
}
