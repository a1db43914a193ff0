import { FieldError } from '../../../core/forms/FieldError';
import type { FormState } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import type { NewWaiverInput } from '../model/NewWaiverInput';
import type { WaiverTemplate } from '../templates/WaiverTemplate';
import type { WaiverCustomerFields } from './prefillFromInvoice';

const CUSTOMER_FIELDS: readonly (keyof WaiverCustomerFields)[] = ['customerName', 'customerPhone', 'customerEmail', 'address'];

export interface WizardDetailsStepProps {
  form: FormState<NewWaiverInput>;
  template: WaiverTemplate;
  customer: WaiverCustomerFields;
  onCustomer: (field: keyof WaiverCustomerFields, value: string) => void;
  details: Record<string, string>;
  onDetail: (key: string, value: string) => void;
}

export function WizardDetailsStep({ form, template, customer, onCustomer, details, onDetail }: WizardDetailsStepProps) {
  const { t } = useT('waivers');
  return (
    <>
      <h3>{t('wizard.customerHeading')}</h3>
      <div className="wvr-form-grid">
        {CUSTOMER_FIELDS.map((name) => (
          <label key={name} className="wvr-field">
            <span>{t(`wizard.fields.${name}`)}</span>
            <input
              type={name === 'customerEmail' ? 'email' : 'text'}
              value={customer[name]}
              placeholder={t(`wizard.fields.${name}Placeholder`)}
              onChange={(event) => onCustomer(name, event.target.value)}
              {...form.field(name)}
            />
            <FieldError form={form} name={name} />
          </label>
        ))}
      </div>
      {template.fields.length > 0 && (
        <>
          <h3>{t('wizard.detailsHeading')}</h3>
          {template.fields.map((field) => {
            const name = `details.${field.key}`;
            const props = {
              value: details[field.key] ?? '',
              placeholder: field.placeholder,
              onChange: (event: { target: { value: string } }) => onDetail(field.key, event.target.value),
              ...form.field(name),
            };
            return (
              <label key={field.key} className="wvr-field">
                <span>{field.label}</span>
                {field.long ? <textarea rows={2} {...props} /> : <input type="text" {...props} />}
                <FieldError form={form} name={name} />
              </label>
            );
          })}
        </>
      )}
    </>
  );
}
