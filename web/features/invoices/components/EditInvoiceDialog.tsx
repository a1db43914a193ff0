import { Lock } from 'lucide-react';
import { useState, type FormEvent } from 'react';
import { FieldError } from '../../../core/forms/FieldError';
import { useForm } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import { DatePicker } from '../../../core/ui/DatePicker';
import type { InvoiceRepresentative } from '../model/InvoiceRepresentative';
import type { Invoice } from '../model/Invoice';
import type { InvoiceUpdate } from '../model/InvoiceUpdate';
import { editLockReason } from '../rules/editLockReason';
import { PAYMENT_TERM_OPTIONS } from '../rules/invoiceOptions';
import { initialEditTerms, KEEP_CURRENT_TERMS, submittedTerms, type EditTerms, type TermsChoice } from './editInvoiceTerms';
import { FrequencySelect } from './FrequencySelect';
import { InvoiceFormError } from './InvoiceFormError';
import { InvoiceModal } from './InvoiceModal';
import { useInvoiceSubmit } from './useInvoiceSubmit';
import { validateInvoiceEdit } from './validateInvoiceEdit';

export interface EditInvoiceDialogProps {
  invoice: Invoice;
  representatives: readonly InvoiceRepresentative[];
  onClose: () => void;
  /** The caller closes the dialog when it succeeds. */
  onSubmit: (changes: InvoiceUpdate) => Promise<void>;
}

/** Active representatives, plus the invoice's own whatever its status. */
function offeredRepresentatives(representatives: readonly InvoiceRepresentative[], currentId: string | null): InvoiceRepresentative[] {
  return representatives.filter((rep) => rep.status === 'Active' || rep.id === currentId);
}

/** Contact, due date, terms, notes and representative of an issued invoice; lines, amounts and date stay. */
export function EditInvoiceDialog({ invoice, representatives, onClose, onSubmit }: EditInvoiceDialogProps) {
  const { t } = useT('invoices');
  const [name, setName] = useState(invoice.customerName);
  const [email, setEmail] = useState(invoice.customerEmail);
  const [phone, setPhone] = useState(invoice.customerPhone);
  const [address, setAddress] = useState(invoice.customerAddress);
  const [dueDate, setDueDate] = useState(invoice.dueDate);
  const [terms, setTerms] = useState<EditTerms>(() => initialEditTerms(invoice.paymentTerms));
  const [notes, setNotes] = useState(invoice.notes);
  const [representativeId, setRepresentativeId] = useState(invoice.representativeId ?? '');
  const submission = useInvoiceSubmit('edit.error');
  const [storedTermsUnrecognised] = useState(() => initialEditTerms(invoice.paymentTerms).choice === KEEP_CURRENT_TERMS);
  const checked = { customerName: name, dueDate, terms };
  const form = useForm((values: typeof checked) => validateInvoiceEdit(values, invoice.invoiceDate), checked);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!form.check()) return;
    await submission.run(() =>
      onSubmit({
        customerName: name.trim(),
        customerEmail: email.trim(),
        customerPhone: phone.trim(),
        customerAddress: address.trim(),
        notes: notes.trim(),
        dueDate,
        paymentTerms: submittedTerms(terms, invoice.paymentTerms).trim(),
        representativeId: representativeId || null,
        rowVersion: invoice.rowVersion,
      }),
    );
  };

  const formId = `inv-edit-${invoice.id}`;
  return (
    <InvoiceModal
      eyebrow={invoice.number}
      title={t('edit.title')}
      onClose={onClose}
      wide
      footer={
        <>
          <button type="button" className="button button--secondary" onClick={onClose}>
            {t('edit.cancel')}
          </button>
          <button type="submit" form={formId} className="button button--primary" disabled={submission.busy}>
            {submission.busy ? t('edit.saving') : t('edit.save')}
          </button>
        </>
      }
    >
      <p className="inv-edit-locked">
        <Lock size={14} aria-hidden="true" />
        {editLockReason(invoice)}
      </p>
      <form id={formId} className="inv-edit-form" onSubmit={(event) => void submit(event)} noValidate>
        <fieldset>
          <legend>{t('fields.customer')}</legend>
          <label>
            {t('fields.name')}
            <input value={name} onChange={(event) => setName(event.target.value)} {...form.field('customerName')} />
            <FieldError form={form} name="customerName" />
          </label>
          <label>
            {t('fields.email')}
            <input type="email" value={email} onChange={(event) => setEmail(event.target.value)} />
          </label>
          <label>
            {t('fields.phone')}
            <input value={phone} onChange={(event) => setPhone(event.target.value)} />
          </label>
          <label>
            {t('fields.address')}
            <input value={address} onChange={(event) => setAddress(event.target.value)} />
          </label>
        </fieldset>
        <fieldset>
          <legend>{t('fields.invoice')}</legend>
          <label>
            {t('fields.dueDate')}
            <DatePicker value={dueDate} onChange={setDueDate} aria-label={t('fields.dueDate')} {...form.field('dueDate')} />
            <FieldError form={form} name="dueDate" />
          </label>
          <label>
            {t('fields.paymentTerms')}
            <select value={terms.choice} onChange={(event) => setTerms({ ...terms, choice: event.target.value as TermsChoice })}>
              {storedTermsUnrecognised && <option value={KEEP_CURRENT_TERMS}>{invoice.paymentTerms}</option>}
              {PAYMENT_TERM_OPTIONS.map((option) => (
                <option key={option.value} value={option.value}>
                  {t(option.labelKey)}
                </option>
              ))}
            </select>
          </label>
          {terms.choice === 'Payment Plan' && (
            <>
              <label>
                {t('fields.installments')}
                <input
                  type="number"
                  min={2}
                  max={36}
                  value={Number.isFinite(terms.installments) ? terms.installments : ''}
                  onChange={(event) => setTerms({ ...terms, installments: event.target.valueAsNumber })}
                  {...form.field('installments')}
                />
                <FieldError form={form} name="installments" />
              </label>
              <label>
                {t('fields.frequency')}
                <FrequencySelect value={terms.frequency} onChange={(frequency) => setTerms({ ...terms, frequency })} />
              </label>
            </>
          )}
          <label>
            {t('fields.salesRep')}
            <select value={representativeId} onChange={(event) => setRepresentativeId(event.target.value)}>
              <option value="">{t('fields.noRep')}</option>
              {offeredRepresentatives(representatives, invoice.representativeId).map((rep) => (
                <option key={rep.id} value={rep.id}>
                  {rep.name}
                </option>
              ))}
            </select>
          </label>
          <label className="inv-edit-wide">
            {t('fields.notes')}
            <textarea rows={2} value={notes} onChange={(event) => setNotes(event.target.value)} />
          </label>
        </fieldset>
      </form>
      <InvoiceFormError message={submission.error} />
    </InvoiceModal>
  );
}
