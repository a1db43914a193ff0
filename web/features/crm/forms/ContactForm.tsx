import type { CreateContext } from '../app/CrmNav';
import { useCrm } from '../data/useCrm';
import { crmRecordId } from '../model/crmRecordId';
import { LEAD_SOURCES, LIFECYCLE_STAGES, type LeadSource, type LifecycleStage } from '../model/crmVocabulary';
import { CrmFormField, CrmFormFooter } from '../overlay/CrmModal';
import { submittedFields } from './formFields';
import { OwnerSelect } from './OwnerSelect';
import { CompanyOptions, VocabularySelect } from './VocabularySelect';

export function ContactForm({ context, onClose }: { context: CreateContext; onClose: () => void }) {
  const { companies, addContact } = useCrm();
  return (
    <form
      className="crm-form"
      onSubmit={(event) => {
        const field = submittedFields(event);
        const now = new Date().toISOString();
        addContact({
          id: crmRecordId('CT'),
          name: field.text('name'),
          title: field.text('title'),
          companyId: field.text('companyId'),
          email: field.text('email'),
          phone: field.text('phone'),
          stage: field.text('stage') as LifecycleStage,
          source: field.text('source') as LeadSource,
          ownerId: field.text('ownerId'),
          lastContacted: now,
          createdAt: now,
        });
        onClose();
      }}
    >
      <div className="crm-form-grid">
        <CrmFormField label="Full name">
          <input name="name" className="crm-input" required data-initial-focus placeholder="Jordan Ellis" />
        </CrmFormField>
        <CrmFormField label="Job title">
          <input name="title" className="crm-input" placeholder="Purchasing Director" />
        </CrmFormField>
        <CrmFormField label="Email">
          <input name="email" type="email" className="crm-input" required placeholder="jordan@company.com" />
        </CrmFormField>
        <CrmFormField label="Phone">
          <input name="phone" type="tel" className="crm-input" placeholder="(614) 555-0148" />
        </CrmFormField>
        <CrmFormField label="Company" wide>
          <select name="companyId" className="crm-select" defaultValue={context.companyId ?? companies[0]?.id}>
            <CompanyOptions />
          </select>
        </CrmFormField>
        <CrmFormField label="Lifecycle stage">
          <VocabularySelect name="stage" values={LIFECYCLE_STAGES} defaultValue="Lead" />
        </CrmFormField>
        <CrmFormField label="Lead source">
          <VocabularySelect name="source" values={LEAD_SOURCES} defaultValue="Website" />
        </CrmFormField>
        <CrmFormField label="Owner" wide>
          <OwnerSelect />
        </CrmFormField>
      </div>
      <CrmFormFooter onClose={onClose} submitLabel="Create contact" />
    </form>
  );
}
