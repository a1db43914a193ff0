import { useState } from 'react';
import type { CreateContext } from '../app/CrmNav';
import { useCrm } from '../data/useCrm';
import { dateInputFromToday, dueFromInputs } from '../format/crmDates';
import { crmRecordId } from '../model/crmRecordId';
import type { CrmActivity } from '../model/crmRecords';
import { ACTIVITY_TYPES, type ActivityType } from '../model/crmVocabulary';
import { CrmFormField, CrmFormFooter } from '../overlay/CrmModal';
import { CrmDatePicker } from '../picker/CrmDatePicker';
import { submittedFields } from './formFields';
import { OwnerSelect } from './OwnerSelect';
import { VocabularySelect } from './VocabularySelect';

export function ActivityForm({ context, onClose }: { context: CreateContext; onClose: () => void }) {
  const crm = useCrm();
  const [contactId, setContactId] = useState(() => ('contactId' in context ? (context.contactId ?? '') : (crm.deal(context.dealId)?.contactId ?? '')));
  const company = crm.contact(contactId)?.companyId;
  const offeredDeals = company ? crm.deals.filter((deal) => deal.companyId === company) : [];
  const dealFor = (contact: string) => {
    const companyOfContact = crm.contact(contact)?.companyId;
    return crm.deals.some((deal) => deal.id === context.dealId && deal.companyId === companyOfContact) ? context.dealId! : '';
  };
  const [dealId, setDealId] = useState(() => dealFor(contactId));

  return (
    <form
      className="crm-form"
      onSubmit={(event) => {
        const field = submittedFields(event);
        const activity: CrmActivity = {
          id: crmRecordId('AC'),
          type: field.text('type') as ActivityType,
          subject: field.text('subject'),
          ...(contactId ? { contactId } : {}),
          ...(dealId ? { dealId } : {}),
          ownerId: field.text('ownerId'),
          due: dueFromInputs(field.text('date'), field.text('time')),
          done: field.checked('done'),
          notes: field.text('notes'),
        };
        crm.addActivity(activity);
        onClose();
      }}
    >
      <div className="crm-form-grid">
        <CrmFormField label="Type">
          <VocabularySelect name="type" values={ACTIVITY_TYPES} defaultValue="Call" />
        </CrmFormField>
        <CrmFormField label="Owner">
          <OwnerSelect />
        </CrmFormField>
        <CrmFormField label="Subject" wide>
          <input name="subject" className="crm-input" required data-initial-focus placeholder="e.g. Follow up on proposal" />
        </CrmFormField>
        <CrmFormField label="Contact">
          <select
            className="crm-select"
            value={contactId}
            onChange={(event) => {
              setContactId(event.target.value);
              setDealId(dealFor(event.target.value));
            }}
          >
            <option value="">No contact</option>
            {crm.contacts.map((contact) => (
              <option key={contact.id} value={contact.id}>
                {contact.name} · {crm.company(contact.companyId)?.name ?? '—'}
              </option>
            ))}
          </select>
        </CrmFormField>
        <CrmFormField label="Related deal">
          <select name="dealId" className="crm-select" value={dealId} onChange={(event) => setDealId(event.target.value)}>
            <option value="">No deal</option>
            {offeredDeals.map((deal) => (
              <option key={deal.id} value={deal.id}>
                {deal.title}
              </option>
            ))}
          </select>
        </CrmFormField>
        <CrmFormField label="Date">
          <CrmDatePicker name="date" defaultValue={dateInputFromToday(0)} aria-label="Date" />
        </CrmFormField>
        <CrmFormField label="Time">
          <input name="time" type="time" className="crm-input" required defaultValue="10:00" />
        </CrmFormField>
        <CrmFormField label="Notes" wide>
          <textarea name="notes" className="crm-input" rows={3} placeholder="Outcome, agenda or next step" />
        </CrmFormField>
        <label className="crm-check is-wide">
          <input name="done" type="checkbox" />
          Already completed
        </label>
      </div>
      <CrmFormFooter onClose={onClose} submitLabel="Save activity" />
    </form>
  );
}
