import { useId, type ReactNode } from 'react';
import { ModalDialog } from '../../../core/ui/ModalDialog';
import { ModalTitleContext } from './modalTitle';

/** A dialog of the e-commerce admin on the one modal frame: Escape and a press on the backdrop itself close it. */
export function CommerceModalFrame({ onClose, wide = false, children }: { onClose: () => void; wide?: boolean; children: ReactNode }) {
  const titleId = useId();
  return (
    <ModalDialog labelledBy={titleId} overlayClassName="commerce-modal-backdrop" className={wide ? 'commerce-modal modal-wide' : 'commerce-modal'} onDismiss={onClose}>
      <ModalTitleContext.Provider value={titleId}>{children}</ModalTitleContext.Provider>
    </ModalDialog>
  );
}
