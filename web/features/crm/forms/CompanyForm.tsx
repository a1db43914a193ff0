import { useCrm } from '../data/useCrm';
import { crmRecordId } from '../model/crmRecordId';
import { CrmFormField, CrmFormFooter } from '../overlay/CrmModal';
import { submittedFields } from './formFields';
import { OwnerSelect } from './OwnerSelect';

export function CompanyForm({ onClose }: { onClose: () => void }) {
  const { addCompany } = useCrm();
  return (
    <form
      className="crm-form"
      onSubmit={(event) => {
        const field = submittedFields(event);
        const employees = Number.parseInt(field.text('employees'), 10);
        addCompany({
          id: crmRecordId('CO'),
          name: field.text('name'),
          industry: field.text('industry'),
          city: field.text('city'),
          website: field.text('website'),
          employees: Number.isFinite(employees) ? employees : 0,
          ownerId: field.text('ownerId'),
        });
        onClose();
      }}
    >
      <div className="crm-form-grid">
        <CrmFormField label="Company name" wide>
          <input name="name" className="crm-input" required data-initial-focus placeholder="Lakeshore Supply Co." />
        </CrmFormField>
        <CrmFormField label="Industry">
          <input name="industry" className="crm-input" required placeholder="Manufacturing" />
        </CrmFormField>
        <CrmFormField label="City">
          <input name="city" className="crm-input" placeholder="Columbus" />
        </CrmFormField>
        <CrmFormField label="Website">
          <input name="website" className="crm-input" placeholder="lakeshoresupply.com" />
        </CrmFormField>
        <CrmFormField label="Employees">
          <input name="employees" type="number" className="crm-input" min={0} placeholder="50" />
        </CrmFormField>
        <CrmFormField label="Owner" wide>
          <OwnerSelect />
        </CrmFormField>
      </div>
      <CrmFormFooter onClose={onClose} submitLabel="Create company" />
    </form>
  );
}
