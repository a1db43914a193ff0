import { useId } from 'react';
import type { CreateContext, CreateKind } from '../app/CrmNav';
import { CrmModal, CrmModalHeader } from '../overlay/CrmModal';
import { ActivityForm } from './ActivityForm';
import { CompanyForm } from './CompanyForm';
import { ContactForm } from './ContactForm';
import { DealForm } from './DealForm';

const HEADINGS: Record<CreateKind, { eyebrow: string; title: string }> = {
  deal: { eyebrow: 'Pipeline', title: 'New deal' },
  contact: { eyebrow: 'Relationships', title: 'New contact' },
  company: { eyebrow: 'Relationships', title: 'New company' },
  activity: { eyebrow: 'Follow-up', title: 'Log activity' },
};

interface CreateOverlayProps {
  kind: CreateKind;
  context: CreateContext;
  onClose: () => void;
}

export function CreateOverlay({ kind, context, onClose }: CreateOverlayProps) {
  const titleId = useId();
  return (
    <CrmModal titleId={titleId} onClose={onClose}>
      <CrmModalHeader titleId={titleId} {...HEADINGS[kind]} onClose={onClose} />
      {kind === 'deal' && <DealForm context={context} onClose={onClose} />}
      {kind === 'contact' && <ContactForm context={context} onClose={onClose} />}
      {kind === 'company' && <CompanyForm onClose={onClose} />}
      {kind === 'activity' && <ActivityForm context={context} onClose={onClose} />}
    </CrmModal>
  );
}
