import { CircleSlash, X } from 'lucide-react';
import { useId } from 'react';
import { ModalDialog } from './ModalDialog';

interface NotAvailableNoticeProps {
  title: string;
  message: string;
  closeLabel: string;
  onClose: () => void;
}

/** Says plainly that a feature is not in this build, instead of a button that does nothing. */
export function NotAvailableNotice({ title, message, closeLabel, onClose }: NotAvailableNoticeProps) {
  const id = useId();
  return (
    <ModalDialog
      overlayClassName="inventory-confirm-overlay"
      className="inventory-confirm-modal inventory-unavailable"
      labelledBy={`${id}-title`}
      describedBy={`${id}-message`}
      onDismiss={onClose}
    >
      <span className="inventory-confirm-icon">
        <CircleSlash size={20} aria-hidden="true" />
      </span>
      <h2 id={`${id}-title`}>{title}</h2>
      <p id={`${id}-message`}>{message}</p>
      <div className="inventory-confirm-actions">
        <button type="button" className="button button--secondary" onClick={onClose}>
          <X size={16} aria-hidden="true" />
          {closeLabel}
        </button>
      </div>
    </ModalDialog>
  );
}
