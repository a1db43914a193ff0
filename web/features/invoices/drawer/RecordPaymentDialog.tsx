import { useEffect, useRef, useState, type FormEvent } from 'react';
import { localDateIso } from '../../../core/dates/localDateIso';
import { FieldError } from '../../../core/forms/FieldError';
import { FormErrorSummary } from '../../../core/forms/FormErrorSummary';
import { useForm } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import { DatePicker } from '../../../core/ui/DatePicker';
import { InvoiceFormError } from '../components/InvoiceFormError';
import { InvoiceModal } from '../components/InvoiceModal';
import { useInvoiceSubmit } from '../components/useInvoiceSubmit';
import type { Invoice } from '../model/Invoice';
import type { PaymentInput } from '../model/PaymentInput';
import { PAYMENT_METHODS, type PaymentMethod } from '../model/paymentMethods';
import { paymentMethodLabel } from '../rules/invoiceLabels';
import { validatePayment } from '../rules/validatePayment';

export interface RecordPaymentDialogProps {
  invoice: Invoice;
  onClose: () => void;
  /**
   * The key is the same for every submit of this dialog, so a payment whose answer was lost and is sent
   * again is recorded once. The caller closes the dialog when it succeeds.
   */
  onSubmit: (payment: PaymentInput, idempotencyKey: string) => Promise<void>;
}

export function RecordPaymentDialog({ invoice, onClose, onSubmit }: RecordPaymentDialogProps) {
  const { t } = useT('invoices');
  const [idempotencyKey] = useState(() => crypto.randomUUID());
  const [amountText, setAmountText] = useState(String(invoice.balanceDue));
  const [paidAt, setPaidAt] = useState(() => localDateIso(new Date()));
  const [method, setMethod] = useState<PaymentMethod>('Bank transfer');
  const [note, setNote] = useState('');
  const submission = useInvoiceSubmit('recordPayment.error');
  const amountRef = useRef<HTMLInputElement>(null);
  const amount = amountText.trim() === '' ? Number.NaN : Number(amountText);
  const payment: PaymentInput = { amount, paidAt, method, note: note.trim() };
  const form = useForm((values: PaymentInput) => validatePayment(values, invoice), payment);
  const remaining = Math.max(0, invoice.balanceDue - (Number.isFinite(amount) ? amount : 0));

  useEffect(() => amountRef.current?.focus(), []);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!form.check()) return;
    await submission.run(() => onSubmit(payment, idempotencyKey));
  };

  const formId = `inv-payment-${invoice.id}`;
  return (
    <InvoiceModal
      eyebrow={invoice.number}
      title={t('recordPayment.title')}
      onClose={onClose}
      footer={
        <>
          <button type="button" className="button button--secondary" onClick={onClose}>
            {t('recordPayment.cancel')}
          </button>
          <button type="submit" form={formId} className="button button--primary" disabled={submission.busy}>
            {submission.busy ? t('recordPayment.recording') : t('recordPayment.submit', { amount: usdFormatter.format(Number.isFinite(amount) ? amount : 0) })}
          </button>
        </>
      }
    >
      <dl className="inv-payment-summary">
        <div>
          <dt>{t('recordPayment.invoiceTotal')}</dt>
          <dd>{usdFormatter.format(invoice.total)}</dd>
        </div>
        <div>
          <dt>{t('recordPayment.alreadyPaid')}</dt>
          <dd>{usdFormatter.format(invoice.amountPaid)}</dd>
        </div>
        <div>
          <dt>{t('recordPayment.balanceDue')}</dt>
          <dd className="inv-accent">{usdFormatter.format(invoice.balanceDue)}</dd>
        </div>
      </dl>
      <FormErrorSummary form={form} />
      <form id={formId} className="inv-form" onSubmit={(event) => void submit(event)} noValidate>
        <label className="inv-field">
          {t('recordPayment.amount')}
          <input
            ref={amountRef}
            type="number"
            min={0.01}
            step={0.01}
            max={invoice.balanceDue}
            value={amountText}
            onChange={(event) => {
              setAmountText(event.target.value);
              submission.clearError();
            }}
            {...form.field('amount')}
          />
          <FieldError form={form} name="amount" />
          <span className="inv-muted">
            <button type="button" className="inv-link" onClick={() => setAmountText(String(invoice.balanceDue))}>
              {t('recordPayment.payFull')}
            </button>
            {remaining > 0 && <> · {t('recordPayment.willRemain', { amount: usdFormatter.format(remaining) })}</>}
          </span>
        </label>
        <label className="inv-field">
          {t('recordPayment.date')}
          <DatePicker value={paidAt} onChange={setPaidAt} max={localDateIso(new Date())} aria-label={t('recordPayment.date')} {...form.field('paidAt')} />
          <FieldError form={form} name="paidAt" />
        </label>
        <label className="inv-field">
          {t('recordPayment.method')}
          <select value={method} onChange={(event) => setMethod(event.target.value as PaymentMethod)}>
            {PAYMENT_METHODS.map((option) => (
              <option key={option} value={option}>
                {paymentMethodLabel(option)}
              </option>
            ))}
          </select>
        </label>
        <label className="inv-field wide">
          {t('recordPayment.note')}
          <input value={note} placeholder={t('recordPayment.notePlaceholder')} onChange={(event) => setNote(event.target.value)} />
        </label>
      </form>
      <InvoiceFormError message={submission.error} />
    </InvoiceModal>
  );
}
