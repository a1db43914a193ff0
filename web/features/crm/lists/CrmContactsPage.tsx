import { memo, useState } from 'react';
import type { CrmNav } from '../app/CrmNav';
import { useCrm } from '../data/useCrm';
import { dayText } from '../format/crmDates';
import type { CrmCompany, CrmContact, CrmOwner } from '../model/crmRecords';
import { LIFECYCLE_STAGES, type LifecycleStage } from '../model/crmVocabulary';
import { CrmAvatar, CrmOwnerChip } from '../view/CrmAvatar';
import { CrmEmptyState } from '../view/CrmEmptyState';
import { CrmFilterBar, CrmSearchField, CrmSelect } from '../view/CrmFilterControls';
import { CrmPageHeading } from '../view/CrmPageHeading';
import { CrmSegmentedTabs } from '../view/CrmSegmentedTabs';
import { LifecycleBadge } from '../view/StageBadges';
import { contactBaseSet, CONTACT_SORTS, longSilent, shownContacts, type ContactSort } from './listRules';
import { ownerOptions } from './ownerOptions';

type ContactTab = 'All' | LifecycleStage;

const CONTACT_TAB_LABELS: Record<ContactTab, string> = {
  All: 'All contacts',
  Lead: 'Leads',
  Qualified: 'Qualified',
  Opportunity: 'Opportunities',
  Customer: 'Customers',
};


interface ContactRowProps {
  contact: CrmContact;
  company: CrmCompany | undefined;
  owner: CrmOwner;
  nav: CrmNav;
}

/** Drawn again only when its own props change, so a keystroke in the search redraws only rows that come or go. */
const ContactRow = memo(function ContactRow({ contact, company, owner, nav }: ContactRowProps) {
  const silent = longSilent(contact);
  return (
    <tr className="crm-row-link" onClick={() => nav.openContact(contact.id)}>
      <td>
        <span className="crm-name-cell">
          <CrmAvatar name={contact.name} />
          <span>
            <strong>{contact.name}</strong>
            <small>{contact.email}</small>
          </span>
        </span>
      </td>
      <td>
        {company ? (
          <button
            type="button"
            className="crm-link-button"
            onClick={(event) => {
              event.stopPropagation();
              nav.openCompany(company.id);
            }}
          >
            {company.name}
          </button>
        ) : (
          '—'
        )}
        <small>{contact.title}</small>
      </td>
      <td>
        <LifecycleBadge stage={contact.stage} />
      </td>
      <td className="crm-nowrap">{contact.phone}</td>
      <td>{contact.source}</td>
      <td className={silent ? 'crm-overdue' : undefined} title={silent ? 'No contact in over 10 days' : undefined}>
        {dayText(contact.lastContacted)}
      </td>
      <td>
        <CrmOwnerChip owner={owner} />
      </td>
    </tr>
  );
});

export function CrmContactsPage({ nav }: { nav: CrmNav }) {
  const crm = useCrm();
  const [search, setSearch] = useState('');
  const [tab, setTab] = useState<ContactTab>('All');
  const [ownerId, setOwnerId] = useState('all');
  const [sort, setSort] = useState<ContactSort>('Recently contacted');
  const base = contactBaseSet(crm.contacts, crm.company, { search, ownerId });
  const shown = shownContacts(base, tab, sort);
  const tabs = (['All', ...LIFECYCLE_STAGES] as const).map((value) => ({
    value,
    label: CONTACT_TAB_LABELS[value],
    count: value === 'All' ? base.length : base.filter((contact) => contact.stage === value).length,
  }));

  return (
    <div className="crm-page">
      <CrmPageHeading
        eyebrow="Relationships"
        title="Contacts"
        description="Every person you sell to, from first touch to loyal customer."
        actions={
          <button type="button" className="crm-button is-primary" onClick={() => nav.create('contact')}>
            New contact
          </button>
        }
      />
      <CrmSegmentedTabs value={tab} onChange={setTab} options={tabs} />
      <CrmFilterBar>
        <CrmSearchField value={search} onChange={setSearch} placeholder="Search name, email, company" />
        <CrmSelect label="Owner" value={ownerId} onChange={setOwnerId} options={ownerOptions(crm.owners)} />
        <CrmSelect label="Sort" value={sort} onChange={(value) => setSort(value as ContactSort)} options={CONTACT_SORTS} />
        <button
          type="button"
          className="crm-button"
          onClick={() => {
            setSearch('');
            setTab('All');
            setOwnerId('all');
            setSort('Recently contacted');
          }}
        >
          Clear filters
        </button>
        <span className="crm-count-pill">{shown.length} contacts</span>
      </CrmFilterBar>
      {shown.length === 0 ? (
        <CrmEmptyState title="No contacts found" text="Try another search, stage or owner." />
      ) : (
        <div className="crm-panel">
          <table className="crm-table">
            <thead>
              <tr>
                <th>Name</th>
                <th>Company</th>
                <th>Stage</th>
                <th>Phone</th>
                <th>Source</th>
                <th>Last contacted</th>
                <th>Owner</th>
              </tr>
            </thead>
            <tbody>
              {shown.map((contact) => (
                <ContactRow key={contact.id} contact={contact} company={crm.company(contact.companyId)} owner={crm.owner(contact.ownerId)} nav={nav} />
              ))}
            </tbody>
          </table>
        </div>
      )}
    </div>
  );
}
