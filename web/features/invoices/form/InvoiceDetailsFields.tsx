import { FieldError } from '../../../core/forms/FieldError';
import type { FormState } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import { DatePicker } from '../../../core/ui/DatePicker';
import type { InvoiceRepresentative } from '../model/InvoiceRepresentative';
import { FrequencySelect } from '../components/FrequencySelect';
import type { PaymentOption } from '../model/paymentOptions';
import { PAYMENT_TERM_OPTIONS } from '../rules/invoiceOptions';
import type { InvoiceFormState } from './InvoiceFormState';

export interface InvoiceDetailsFieldsProps {
  state: InvoiceFormState;
  patch: (change: Partial<InvoiceFormState>) => void;
  form: FormState<InvoiceFormState>;
  /** The representatives the form offers, with the one already chosen. */
  offered: readonly InvoiceRepresentative[];
  hasActiveRepresentatives: boolean;
  representativesUnavailable?: boolean;
}

/** The invoice's dates, payment terms, representative and, on a plan, its installments. */
export function InvoiceDetailsFields({ state, patch, form, offered, hasActiveRepresentatives, representativesUnavailable }: InvoiceDetailsFieldsProps) {
  const { t } = useT('invoices');
  return (
    <>
      <h3 className="invoice-section-title">{t('form.invoiceDetails')}</h3>
      <div className="new-invoice__details invoice-fields">
        <label className="invoice-field">
          <span>{t('form.invoiceDate')}</span>
          <DatePicker value={state.invoiceDate} onChange={(invoiceDate) => patch({ invoiceDate })} aria-label={t('form.invoiceDate')} {...form.field('issueDate')} />
          <FieldError form={form} name="issueDate" />
        </label>
        <label className="invoice-field">
          <span>{t('fields.dueDate')}</span>
          <DatePicker value={state.dueDate} min={state.invoiceDate} onChange={(dueDate) => patch({ dueDate })} aria-label={t('fields.dueDate')} {...form.field('dueDate')} />
          <FieldError form={form} name="dueDate" />
        </label>
        <label className="invoice-field">
          <span>{t('fields.paymentTerms')}</span>
          <select value={state.paymentOption} onChange={(event) => patch({ paymentOption: event.target.value as PaymentOption })}>
            {PAYMENT_TERM_OPTIONS.map((option) => (
              <option key={option.value} value={option.value}>
                {t(option.labelKey)}
              </option>
            ))}
          </select>
        </label>
        <label className="invoice-field">
          <span>{t('fields.salesRep')}</span>
          <select value={state.representativeId} disabled={!hasActiveRepresentatives} onChange={(event) => patch({ representativeId: event.target.value })} {...form.field('representative')}>
            <option value="">{hasActiveRepresentatives ? t('form.selectRep') : representativesUnavailable ? t('form.repsUnavailable') : t('form.noReps')}</option>
            {offered.map((rep) => (
              <option key={rep.id} value={rep.id}>
                {rep.name}
              </option>
            ))}
          </select>
          <FieldError form={form} name="representative" />
        </label>
        {state.paymentOption === 'Payment Plan' && (
          <>
            <label className="invoice-field">
              <span>{t('fields.installments')}</span>
              <input
                type="number"
                min={2}
                max={36}
                value={Number.isFinite(state.installmentCount) ? state.installmentCount : ''}
                onChange={(event) => patch({ installmentCount: event.target.valueAsNumber })}
                {...form.field('installmentCount')}
              />
              <FieldError form={form} name="installmentCount" />
            </label>
            <label className="invoice-field">
              <span>{t('fields.frequency')}</span>
              <FrequencySelect value={state.installmentFrequency} onChange={(installmentFrequency) => patch({ installmentFrequency })} />
            </label>
          </>
        )}
      </div>
    </>
  );
}
