import { useId } from 'react';
import { ModalDialog } from '../../../core/ui/ModalDialog';
import { CrmEmptyState } from '../view/CrmEmptyState';

// Stand-ins for the section pages and overlays that come later, so every way in leads somewhere.
export function CrmPendingPage({ title }: { title: string }) {
  return <CrmEmptyState title={title} text="This page is not available yet." />;
}

export function CrmPendingOverlay({ title, onClose }: { title: string; onClose: () => void }) {
  const titleId = useId();
  return (
    <ModalDialog labelledBy={titleId} overlayClassName="crm-modal-backdrop" className="crm-modal" onDismiss={onClose}>
      <h2 id={titleId} className="crm-modal-title">
        {title}
      </h2>
      <p className="crm-muted">This view is not available yet.</p>
      <div className="crm-modal-footer">
        <button type="button" className="crm-button" onClick={onClose}>
          Close
        </button>
      </div>
    </ModalDialog>
  );
}
