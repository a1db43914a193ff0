import { Clock, Mail, Megaphone, Phone, User, X } from 'lucide-react';
import { useId } from 'react';
import { SectionDrawer } from '../../../core/section/SectionDrawer';
import type { CrmNav } from '../app/CrmNav';
import { useCrm } from '../data/useCrm';
import { crmMoney } from '../format/crmMoney';
import { dayText } from '../format/crmDates';
import type { CrmContact } from '../model/crmRecords';
import { CrmDetailItem } from '../overlay/CrmModal';
import { CrmAvatar, CrmOwnerChip } from '../view/CrmAvatar';
import { LifecycleBadge } from '../view/StageBadges';
import { ActivityTimeline } from './ActivityTimeline';
import { DetailSection } from './DetailSection';
import { DealRowButton } from './RecordButtons';

interface ContactDetailProps {
  contact: CrmContact | undefined;
  nav: CrmNav;
  onClose: () => void;
}

/** The contact drawer: Escape closes it only while no dialog lies above it (the overlay stack's rule). */
export function ContactDetail({ contact, nav, onClose }: ContactDetailProps) {
  const titleId = useId();
  return (
    <SectionDrawer
      open={contact !== undefined}
      onClose={onClose}
      className="crm-drawer"
      openClassName="is-open"
      backdropClassName="crm-drawer-backdrop"
      backdropOpenClassName="is-open"
      labelledBy={titleId}
    >
      {contact && <ContactDrawerBody contact={contact} nav={nav} titleId={titleId} onClose={onClose} />}
    </SectionDrawer>
  );
}

function ContactDrawerBody({ contact, nav, titleId, onClose }: { contact: CrmContact; nav: CrmNav; titleId: string; onClose: () => void }) {
  const crm = useCrm();
  const company = crm.company(contact.companyId);
  const deals = crm.deals.filter((deal) => deal.contactId === contact.id);
  return (
    <>
      <header className="crm-drawer-header">
        <CrmAvatar name={contact.name} size="lg" />
        <div className="crm-drawer-title">
          <h2 id={titleId}>{contact.name}</h2>
          <p className="crm-muted">
            {contact.title}
            {company && (
              <>
                {' at '}
                <button type="button" className="crm-link-button" onClick={() => nav.openCompany(company.id)}>
                  {company.name}
                </button>
              </>
            )}
          </p>
          <LifecycleBadge stage={contact.stage} />
        </div>
        <button type="button" className="crm-icon-button" aria-label="Close contact" onClick={onClose}>
          <X size={16} aria-hidden="true" />
        </button>
      </header>
      <div className="crm-drawer-actions">
        <a className="crm-button" href={`mailto:${contact.email}`}>
          <Mail size={15} aria-hidden="true" />
          Email
        </a>
        <a className="crm-button" href={`tel:${contact.phone.replace(/[^\d+]/g, '')}`}>
          <Phone size={15} aria-hidden="true" />
          Call
        </a>
        <button type="button" className="crm-button is-primary" onClick={() => nav.create('activity', { contactId: contact.id })}>
          Log activity
        </button>
      </div>
      <div className="crm-detail-grid">
        <CrmDetailItem icon={Mail} label="Email" value={contact.email} wide />
        <CrmDetailItem icon={Phone} label="Phone" value={contact.phone || '—'} />
        <CrmDetailItem icon={Megaphone} label="Source" value={contact.source} />
        <CrmDetailItem icon={User} label="Owner" value={<CrmOwnerChip owner={crm.owner(contact.ownerId)} />} />
        <CrmDetailItem icon={Clock} label="Last contacted" value={dayText(contact.lastContacted)} />
      </div>
      <DetailSection
        title={`Deals (${deals.length})`}
        action={{ label: 'Add deal', onClick: () => nav.create('deal', { companyId: contact.companyId, contactId: contact.id }) }}
        empty={deals.length === 0 ? { title: 'No deals', text: 'This contact is not linked to any deal yet.' } : undefined}
      >
        {deals.map((deal) => (
          <DealRowButton key={deal.id} deal={deal} meta={crmMoney(deal.value)} onOpen={() => nav.openDeal(deal.id)} />
        ))}
      </DetailSection>
      <section className="crm-detail-section" aria-label="Timeline">
        <div className="crm-detail-section-head">
          <h3>Timeline</h3>
        </div>
        <ActivityTimeline activities={crm.activities.filter((activity) => activity.contactId === contact.id)} nav={nav} />
      </section>
    </>
  );
}
