import { Check, Loader2, UserPlus } from 'lucide-react';
import { FieldError } from '../../../core/forms/FieldError';
import type { FormState } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import { customerOptionLabel, matchingCustomers } from './customerChoice';
import type { InvoiceFormState } from './InvoiceFormState';
import type { useCustomerBlock } from './useCustomerBlock';

export interface CustomerBlockProps {
  state: InvoiceFormState;
  patch: (change: Partial<InvoiceFormState>) => void;
  block: ReturnType<typeof useCustomerBlock>;
  form: FormState<InvoiceFormState>;
}

type ContactKey = 'customerName' | 'customerEmail' | 'customerPhone' | 'customerAddress';

export function CustomerBlock({ state, patch, block, form }: CustomerBlockProps) {
  const { t } = useT('invoices');
  const isNew = state.customerMode === 'new';
  const contactField = (key: ContactKey, label: string, input: { type?: string; placeholder: string }, wide = false) => (
    <label className={`invoice-field${wide ? ' invoice-field--wide' : ''}`}>
      <span>{label}</span>
      <input type={input.type ?? 'text'} placeholder={input.placeholder} value={state[key]} onChange={(event) => patch({ [key]: event.target.value })} {...form.field(key)} />
      <FieldError form={form} name={key} />
    </label>
  );

  return (
    <>
      <h3 className="invoice-section-title">{t('form.customerInfo')}</h3>
      <div className="invoice-customer-mode" role="group" aria-label={t('form.customerSource')}>
        <button type="button" className={isNew ? '' : 'active'} aria-pressed={!isNew} onClick={() => block.setMode('existing')}>
          {t('form.existingCustomer')}
        </button>
        <button type="button" className={isNew ? 'active' : ''} aria-pressed={isNew} onClick={() => block.setMode('new')}>
          <UserPlus size={14} aria-hidden="true" />
          {t('form.newCustomer')}
        </button>
      </div>
      {!isNew && (
        <div className="invoice-customer-select" role="group" aria-label={t('form.customerSelection')}>
          <span className="invoice-customer-caption">{t('form.selectCustomer')}</span>
          <input
            type="search"
            aria-label={t('form.searchCustomers')}
            placeholder={t('form.searchCustomersPlaceholder')}
            value={block.search}
            onChange={(event) => block.setSearch(event.target.value)}
          />
          <select aria-label={t('form.selectCustomer')} value={state.customerId} onChange={(event) => block.choose(event.target.value)}>
            <option value="">{t('form.chooseCustomer')}</option>
            {matchingCustomers(block.customers, block.search).map((customer) => (
              <option key={customer.id} value={customer.id}>
                {customerOptionLabel(customer)}
              </option>
            ))}
          </select>
        </div>
      )}
      {block.refreshedFields.length > 0 && (
        <p className="invoice-contact-refreshed" role="status">
          {t('form.contactRefreshed', { fields: block.refreshedFields.join(', ') })}
        </p>
      )}
      <div className="new-invoice__details customer-fields">
        {contactField('customerName', t('form.customerName'), { placeholder: t('form.customerNamePlaceholder') })}
        {isNew && (
          <label className="invoice-field">
            <span>{t('form.companyOptional')}</span>
            <input placeholder={t('form.company')} value={state.company} onChange={(event) => patch({ company: event.target.value })} />
          </label>
        )}
        {contactField('customerEmail', t('fields.email'), { type: 'email', placeholder: 'customer@example.com' })}
        {contactField('customerPhone', t('fields.phone'), { type: 'tel', placeholder: '(555) 555-0100' })}
        {contactField('customerAddress', t('fields.address'), { placeholder: t('form.addressPlaceholder') }, true)}
      </div>
      {isNew && (
        <div className="invoice-register-row">
          <button type="button" className="invoice-register-customer" disabled={block.registration.busy} onClick={() => void block.register()}>
            {block.registration.busy ? <Loader2 className="invoice-spinner" size={14} aria-hidden="true" /> : <UserPlus size={14} aria-hidden="true" />}
            {block.registration.busy ? t('form.register.registering') : t('form.register.button')}
          </button>
          <span className="invoice-register-hint">{t('form.register.hint')}</span>
        </div>
      )}
      {block.registration.error && (
        <p className="invoice-inline-error" role="alert">
          {block.registration.error}
        </p>
      )}
      {!isNew && block.registration.success && (
        <p className="invoice-inline-success" role="status">
          <Check size={14} aria-hidden="true" />
          {block.registration.success}
        </p>
      )}
    </>
  );
}
