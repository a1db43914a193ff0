import { useState } from 'react';
import { FieldError } from '../../../core/forms/FieldError';
import { FormErrorSummary } from '../../../core/forms/FormErrorSummary';
import { schemaErrors } from '../../../core/forms/schemaErrors';
import { useForm } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import { US_STATE_OPTIONS } from '../../../core/reference/usStateOptions';
import { Combobox } from '../../../core/ui/Combobox';
import type { Customer, CustomerInput } from '../model/Customer';
import { customerCities } from './customersQueryModel';
import { customerFormSchema } from './customerFormSchema';
import { CustomerModal } from './CustomerModal';
import { customerStatusLabel } from './customerStatusLabel';

const EMPTY: CustomerInput = { name: '', company: '', email: '', phone: '', address: '', location: '', state: '', status: 'Active' };

const inputOf = ({ name, company, email, phone, address, location, state, status }: Customer): CustomerInput => ({ name, company, email, phone, address, location, state, status });

const trimmedContact = (values: CustomerInput): CustomerInput => ({
  ...values,
  name: values.name.trim(),
  company: values.company.trim(),
  email: values.email.trim(),
  phone: values.phone.trim(),
});

interface Props {
  customer: Customer | null;
  customers: readonly Customer[];
  onClose: () => void;
  onSave: (values: CustomerInput) => Promise<void>;
}

export function CustomerFormModal({ customer, customers, onClose, onSave }: Props) {
  const { t, locale } = useT('customers');
  const [values, setValues] = useState<CustomerInput>(() => (customer ? inputOf(customer) : EMPTY));
  const [busy, setBusy] = useState(false);
  const form = useForm((checked: CustomerInput) => schemaErrors(customerFormSchema(customers, customer?.id), checked), values);
  const set = (field: keyof CustomerInput) => (value: string) => setValues((current) => ({ ...current, [field]: value }));
  const editing = customer !== null;

  const submit = async () => {
    if (busy || !form.check()) return;
    setBusy(true);
    try {
      await onSave(trimmedContact(values));
    } finally {
      setBusy(false);
    }
  };

  const text = (field: 'name' | 'company' | 'email' | 'phone' | 'location' | 'address', label: string, options: { type?: string; placeholder?: string; list?: string; wide?: boolean } = {}) => (
    <label className={`cus-field${options.wide ? ' cus-field--wide' : ''}`}>
      <span>{label}</span>
      <input
        type={options.type ?? 'text'}
        value={values[field]}
        placeholder={options.placeholder}
        list={options.list}
        onChange={(event) => set(field)(event.target.value)}
        {...form.field(field)}
      />
      <FieldError form={form} name={field} />
    </label>
  );

  return (
    <CustomerModal
      eyebrow={customer?.email || t('page.title')}
      title={editing ? t('form.editTitle') : t('form.newTitle')}
      onClose={onClose}
      footer={
        <>
          <span className="cus-footer-fill" />
          <button type="button" className="button button--secondary" onClick={onClose}>
            {t('form.cancel')}
          </button>
          <button type="submit" form="cus-customer-form" className="button button--primary" disabled={busy}>
            {editing ? (busy ? t('form.saving') : t('form.saveChanges')) : busy ? t('form.creating') : t('form.create')}
          </button>
        </>
      }
    >
      <form
        id="cus-customer-form"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <FormErrorSummary form={form} />
        <div className="cus-form-grid">
          {text('name', t('form.fullName'), { placeholder: t('form.fullNamePlaceholder') })}
          {text('company', t('form.companyOptional'), { placeholder: t('form.companyPlaceholder') })}
          {text('email', t('form.email'), { type: 'email' })}
          {text('phone', t('form.phone'), { type: 'tel' })}
          {text('location', t('form.city'), { list: 'cus-locations' })}
          <label className="cus-field">
            <span>{t('form.state')}</span>
            <Combobox options={[...US_STATE_OPTIONS]} value={values.state} onChange={set('state')} placeholder={t('form.statePlaceholder')} ariaLabel={t('form.state')} {...form.field('state')} />
            <FieldError form={form} name="state" />
          </label>
          {text('address', t('form.addressOptional'), { placeholder: t('form.addressPlaceholder'), wide: true })}
          <div className="cus-field cus-field--wide">
            <span id="cus-status-label">{t('form.status')}</span>
            <div className="cus-toggle" role="radiogroup" aria-labelledby="cus-status-label">
              {(['Active', 'Inactive'] as const).map((status) => (
                <button key={status} type="button" role="radio" aria-checked={values.status === status} onClick={() => set('status')(status)}>
                  {customerStatusLabel(status)}
                </button>
              ))}
            </div>
          </div>
        </div>
        <datalist id="cus-locations">
          {customerCities(customers, locale).map((city) => (
            <option key={city} value={city} />
          ))}
        </datalist>
      </form>
    </CustomerModal>
  );
}
