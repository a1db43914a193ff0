import type { CrmContact, CrmDeal } from '../model/crmRecords';
import { CrmAvatar } from '../view/CrmAvatar';
import { DealStageBadge, LifecycleBadge } from '../view/StageBadges';

export function DealRowButton({ deal, meta, onOpen }: { deal: CrmDeal; meta: string; onOpen: () => void }) {
  return (
    <button type="button" className="crm-record-row" onClick={onOpen}>
      <span className="crm-dollar-tile" aria-hidden="true">
        $
      </span>
      <span className="crm-record-text">
        <strong>{deal.title}</strong>
        <small>{meta}</small>
      </span>
      <DealStageBadge stage={deal.stage} />
    </button>
  );
}

export function ContactRowButton({ contact, onOpen }: { contact: CrmContact; onOpen: () => void }) {
  return (
    <button type="button" className="crm-record-row" onClick={onOpen}>
      <CrmAvatar name={contact.name} />
      <span className="crm-record-text">
        <strong>{contact.name}</strong>
        <small>{contact.title}</small>
      </span>
      <LifecycleBadge stage={contact.stage} />
    </button>
  );
}
