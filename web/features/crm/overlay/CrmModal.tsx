import type { LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';
import { ModalDialog } from '../../../core/ui/ModalDialog';
import { DialogHeader } from '../../../core/section/DialogHeader';

interface CrmModalProps {
  titleId: string;
  onClose: () => void;
  wide?: boolean;
  children: ReactNode;
}

// A form marks the field it starts on; the focus trap puts the focus there, so it still knows the opener to give it back to.
const INITIAL_FOCUS = '[data-initial-focus]';

/** Escape closes it unless a date picker inside is open, which takes that Escape itself; so does a press on the backdrop. */
export function CrmModal({ titleId, onClose, wide, children }: CrmModalProps) {
  return (
    <ModalDialog
      labelledBy={titleId}
      overlayClassName="crm-modal-backdrop"
      className={wide ? 'crm-modal is-wide' : 'crm-modal'}
      onDismiss={onClose}
      initialFocus={INITIAL_FOCUS}
    >
      {children}
    </ModalDialog>
  );
}

interface CrmModalHeaderProps {
  titleId: string;
  eyebrow: string;
  title: string;
  onClose: () => void;
  extra?: ReactNode;
}

export function CrmModalHeader({ titleId, eyebrow, title, onClose, extra }: CrmModalHeaderProps) {
  return (
    <DialogHeader
      className="crm-modal-header"
      titleId={titleId}
      title={title}
      eyebrow={<p className="crm-eyebrow">{eyebrow}</p>}
      titleRow={{ className: 'crm-modal-heading', extra }}
      close={{ label: 'Close', className: 'crm-icon-button', iconSize: 16, onClose }}
    />
  );
}

interface CrmDetailItemProps {
  icon: LucideIcon;
  label: string;
  value: ReactNode;
  wide?: boolean;
}

export function CrmDetailItem({ icon: Icon, label, value, wide }: CrmDetailItemProps) {
  return (
    <div className={wide ? 'crm-detail-item is-wide' : 'crm-detail-item'}>
      <Icon size={15} aria-hidden="true" />
      <div>
        <p className="crm-detail-label">{label}</p>
        <div className="crm-detail-value">{value}</div>
      </div>
    </div>
  );
}

export function CrmFormField({ label, wide, children }: { label: string; wide?: boolean; children: ReactNode }) {
  return (
    <label className={wide ? 'crm-field is-wide' : 'crm-field'}>
      <span>{label}</span>
      {children}
    </label>
  );
}

export function CrmFormFooter({ onClose, submitLabel }: { onClose: () => void; submitLabel: string }) {
  return (
    <footer className="crm-modal-footer">
      <button type="button" className="crm-button" onClick={onClose}>
        Cancel
      </button>
      <button type="submit" className="crm-button is-primary">
        {submitLabel}
      </button>
    </footer>
  );
}
