import { X } from 'lucide-react';
import { useRef, type ReactNode } from 'react';
import { useT } from '../../../core/i18n/useT';
import { useFocusTrap } from '../../../core/ui/useFocusTrap';

interface Props {
  eyebrow: string;
  title: string;
  onClose: () => void;
  children: ReactNode;
  footer: ReactNode;
}

/** The representatives' dialog frame: Escape, the close button and a press outside the box close it. */
export function RepresentativeModal({ eyebrow, title, onClose, children, footer }: Props) {
  const { t } = useT('representatives');
  const box = useRef<HTMLDivElement>(null);
  useFocusTrap(box, true, onClose, { initialFocus: '[data-autofocus]' });
  return (
    <div className="rep-overlay" onMouseDown={(event) => event.target === event.currentTarget && onClose()}>
      <div ref={box} className="rep-modal" role="dialog" aria-modal="true" aria-label={title} tabIndex={-1}>
        <header className="rep-modal-header">
          <div>
            <p className="eyebrow">{eyebrow}</p>
            <h2>{title}</h2>
          </div>
          <button type="button" className="rep-icon-button" aria-label={t('modal.close')} onClick={onClose}>
            <X size={18} aria-hidden="true" />
          </button>
        </header>
        <div className="rep-modal-body">{children}</div>
        <footer className="rep-modal-footer">{footer}</footer>
      </div>
    </div>
  );
}
