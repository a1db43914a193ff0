import { useState } from 'react';
import type { CreateContext } from '../app/CrmNav';
import { useCrm } from '../data/useCrm';
import { dateInputFromToday, dueFromInputs } from '../format/crmDates';
import { crmRecordId } from '../model/crmRecordId';
import { DEAL_STAGES, type DealStage } from '../model/crmVocabulary';
import { CrmFormField, CrmFormFooter } from '../overlay/CrmModal';
import { CrmDatePicker } from '../picker/CrmDatePicker';
import { submittedFields } from './formFields';
import { OwnerSelect } from './OwnerSelect';
import { CompanyOptions, VocabularySelect } from './VocabularySelect';

interface DealFormProps {
  context: CreateContext;
  onClose: () => void;
}

export function DealForm({ context, onClose }: DealFormProps) {
  const { companies, contacts, addDeal } = useCrm();
  const [companyId, setCompanyId] = useState(context.companyId ?? companies[0]?.id ?? '');
  const contactOf = (company: string) => (contacts.some((c) => c.id === context.contactId && c.companyId === company) ? context.contactId! : '');
  const [contactId, setContactId] = useState(() => contactOf(companyId));
  const companyContacts = contacts.filter((contact) => contact.companyId === companyId);

  return (
    <form
      className="crm-form"
      onSubmit={(event) => {
        const field = submittedFields(event);
        addDeal({
          id: crmRecordId('DL'),
          title: field.text('title'),
          companyId,
          contactId,
          ownerId: field.text('ownerId'),
          value: Number(field.text('value')),
          stage: field.text('stage') as DealStage,
          expectedClose: dueFromInputs(field.text('expectedClose')),
          createdAt: new Date().toISOString(),
          notes: field.text('notes'),
        });
        onClose();
      }}
    >
      <div className="crm-form-grid">
        <CrmFormField label="Deal name" wide>
          <input name="title" className="crm-input" required data-initial-focus placeholder="e.g. Annual tire supply contract" />
        </CrmFormField>
        <CrmFormField label="Company">
          <select
            className="crm-select"
            required
            value={companyId}
            onChange={(event) => {
              setCompanyId(event.target.value);
              setContactId(contactOf(event.target.value));
            }}
          >
            <CompanyOptions />
          </select>
        </CrmFormField>
        <CrmFormField label="Primary contact">
          <select name="contactId" className="crm-select" value={contactId} onChange={(event) => setContactId(event.target.value)}>
            <option value="">No contact</option>
            {companyContacts.map((contact) => (
              <option key={contact.id} value={contact.id}>
                {contact.name}
              </option>
            ))}
          </select>
        </CrmFormField>
        <CrmFormField label="Value (USD)">
          <input name="value" type="number" className="crm-input" required min={0} step={100} placeholder="10000" />
        </CrmFormField>
        <CrmFormField label="Stage">
          <VocabularySelect name="stage" values={DEAL_STAGES} defaultValue={context.stage ?? 'New'} />
        </CrmFormField>
        <CrmFormField label="Expected close">
          <CrmDatePicker name="expectedClose" defaultValue={dateInputFromToday(30)} aria-label="Expected close" />
        </CrmFormField>
        <CrmFormField label="Owner">
          <OwnerSelect />
        </CrmFormField>
        <CrmFormField label="Notes" wide>
          <textarea name="notes" className="crm-input" rows={3} placeholder="Context, next steps, decision makers..." />
        </CrmFormField>
      </div>
      <CrmFormFooter onClose={onClose} submitLabel="Create deal" />
    </form>
  );
}
