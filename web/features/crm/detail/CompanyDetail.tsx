import { Globe, MapPin, Users } from 'lucide-react';
import { useId } from 'react';
import type { CrmNav } from '../app/CrmNav';
import { useCrm } from '../data/useCrm';
import { crmMoney } from '../format/crmMoney';
import { crmShortDate } from '../format/crmDates';
import { CrmDetailItem, CrmModal, CrmModalHeader } from '../overlay/CrmModal';
import { DetailSection } from './DetailSection';
import { ContactRowButton, DealRowButton } from './RecordButtons';

interface CompanyDetailProps {
  companyId: string;
  nav: CrmNav;
  onClose: () => void;
}

export function CompanyDetail({ companyId, nav, onClose }: CompanyDetailProps) {
  const crm = useCrm();
  const titleId = useId();
  const company = crm.company(companyId);
  if (!company) return null;
  const contacts = crm.contacts.filter((contact) => contact.companyId === company.id);
  const deals = crm.deals.filter((deal) => deal.companyId === company.id);

  return (
    <CrmModal titleId={titleId} onClose={onClose} wide>
      <CrmModalHeader titleId={titleId} eyebrow={`Company · ${company.industry}`} title={company.name} onClose={onClose} />
      <div className="crm-modal-body">
        <div className="crm-detail-grid is-three">
          <CrmDetailItem icon={MapPin} label="City" value={company.city || '—'} />
          <CrmDetailItem icon={Globe} label="Website" value={company.website || '—'} />
          <CrmDetailItem icon={Users} label="Employees" value={String(company.employees)} />
        </div>
        <DetailSection
          title={`Contacts (${contacts.length})`}
          action={{ label: 'Add contact', onClick: () => nav.create('contact', { companyId: company.id }) }}
          empty={contacts.length === 0 ? { title: 'No contacts', text: 'Add the people you work with at this company.' } : undefined}
        >
          {contacts.map((contact) => (
            <ContactRowButton key={contact.id} contact={contact} onOpen={() => nav.openContact(contact.id)} />
          ))}
        </DetailSection>
        <DetailSection
          title={`Deals (${deals.length})`}
          action={{ label: 'Add deal', onClick: () => nav.create('deal', { companyId: company.id }) }}
          empty={deals.length === 0 ? { title: 'No deals', text: 'Create the first opportunity for this account.' } : undefined}
        >
          {deals.map((deal) => (
            <DealRowButton
              key={deal.id}
              deal={deal}
              meta={`${crmMoney(deal.value)} · closes ${crmShortDate(deal.expectedClose)}`}
              onOpen={() => nav.openDeal(deal.id)}
            />
          ))}
        </DetailSection>
      </div>
    </CrmModal>
  );
}
