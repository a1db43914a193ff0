import { X } from 'lucide-react';
import { useContext, type ReactNode } from 'react';
import { ModalTitleContext } from './modalTitle';

export function CommerceModalHeader({ eyebrow, title, onClose, extra }: { eyebrow: string; title: string; onClose: () => void; extra?: ReactNode }) {
  const titleId = useContext(ModalTitleContext);
  return (
    <header className="modal-header">
      <div>
        <p className="eyebrow">{eyebrow}</p>
        <div className="modal-title-row">
          <h2 id={titleId}>{title}</h2>
          {extra}
        </div>
      </div>
      <button type="button" className="icon-button" aria-label="Close" onClick={onClose}>
        <X size={18} aria-hidden="true" />
      </button>
    </header>
  );
}
