import { ArrowLeftRight, Banknote, FileText, Ticket } from 'lucide-react';
import { FieldError } from '../../../core/forms/FieldError';
import { FormErrorSummary } from '../../../core/forms/FormErrorSummary';
import type { FormState } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import type { Product } from '../../inventory/index';
import { formatSerialLine, type Invoice, type InvoiceLine } from '../../invoices/index';
import { productKey } from '../../../core/stock/productKey';
import type { ReturnResolution, ReturnReason, RefundMethod } from '../model/ReturnRecord';
import { refundMethodLabel, returnReasonLabel, returnResolutionLabel } from '../model/returnLabels';
import { REFUND_METHODS, RETURN_REASONS } from '../model/returnValueSets';
import { exchangeBalance } from '../rules/exchangeBalance';
import { formatReturnDate } from '../section/returnFormats';
import type { ReturnWizardChecks } from './validateReturnWizard';
import type { WizardDraft } from './wizardDraft';

interface Props {
  invoice: Invoice;
  draft: WizardDraft;
  eligibleOf: (line: InvoiceLine) => number;
  eligible: number;
  amount: number;
  difference: number;
  inStock: readonly Product[];
  form: FormState<ReturnWizardChecks>;
  onChange: (change: Partial<WizardDraft>) => void;
  onChooseLine: (line: InvoiceLine) => void;
  onQuantity: (typed: string) => void;
  onChangeInvoice: () => void;
}

const RESOLUTIONS: { value: ReturnResolution; icon: typeof Ticket; hint: string }[] = [
  { value: 'Store credit', icon: Ticket, hint: 'creditHint' },
  { value: 'Exchange', icon: ArrowLeftRight, hint: 'exchangeHint' },
  { value: 'Refund', icon: Banknote, hint: 'refundHint' },
];

export function ItemStep({ invoice, draft, eligibleOf, eligible, amount, difference, inStock, form, onChange, onChooseLine, onQuantity, onChangeInvoice }: Props) {
  const { t } = useT('returns');
  const money = (value: number) => usdFormatter.format(value);
  const firstOpen = invoice.lines.find((line) => eligibleOf(line) > 0);
  const line = invoice.lines.find((each) => each.id === draft.lineId);
  const balance = exchangeBalance(difference);
  return (
    <div className="ret-step">
      <div className="ret-invoice-summary">
        <FileText size={16} aria-hidden="true" />
        <span>{[invoice.number, invoice.customerName, formatReturnDate(invoice.invoiceDate)].join(' · ')}</span>
        <button type="button" className="ret-link" onClick={onChangeInvoice}>
          {t('wizard.itemStep.changeInvoice')}
        </button>
      </div>
      <h3>{t('wizard.itemStep.whatIsComing')}</h3>
      <div className="ret-line-picker" role="radiogroup" aria-label={t('wizard.itemStep.invoiceItem')}>
        {invoice.lines.map((each) => {
          const left = eligibleOf(each);
          const serials = formatSerialLine(each.serialUnits);
          return (
            <label key={each.id} className={[draft.lineId === each.id ? 'selected' : '', left === 0 ? 'disabled' : ''].join(' ').trim() || undefined}>
              <input
                type="radio"
                name="return-line"
                checked={draft.lineId === each.id}
                disabled={left === 0}
                onChange={() => onChooseLine(each)}
                {...(each === firstOpen ? form.field('productId') : {})}
              />
              <span>
                <strong>{each.productName}</strong>
                {serials && <small className="ret-serials">{serials}</small>}
                <small>{left > 0 ? t('wizard.itemStep.eligibleOf', { left, total: each.quantity }) : t('wizard.itemStep.fullyReturned')}</small>
              </span>
              <span className="ret-num">{money(each.unitPrice)}</span>
            </label>
          );
        })}
      </div>
      <FieldError form={form} name="productId" />

      {line && (
        <>
          <div className="ret-form-grid">
            <label className="ret-field">
              {t('wizard.itemStep.quantity')}
              <input type="number" min={1} max={eligible} value={draft.quantity} onChange={(event) => onQuantity(event.target.value)} {...form.field('quantity')} />
              <small>{t('wizard.itemStep.upTo', { max: eligible })}</small>
              <FieldError form={form} name="quantity" />
            </label>
            <label className="ret-field">
              {t('wizard.itemStep.reason')}
              <select value={draft.reason} onChange={(event) => onChange({ reason: event.target.value as ReturnReason })}>
                {RETURN_REASONS.map((reason) => (
                  <option key={reason} value={reason}>
                    {returnReasonLabel(reason)}
                  </option>
                ))}
              </select>
            </label>
          </div>
          <h3>{t('wizard.itemStep.resolution')}</h3>
          <div className="ret-resolution-picker">
            {RESOLUTIONS.map(({ value, icon: Icon, hint }) => (
              <button key={value} type="button" aria-pressed={draft.resolution === value} className={draft.resolution === value ? 'active' : undefined} onClick={() => onChange({ resolution: value })}>
                <Icon size={16} aria-hidden="true" />
                <strong>{returnResolutionLabel(value)}</strong>
                <small>{t(`wizard.itemStep.${hint}`, { amount: money(amount) })}</small>
              </button>
            ))}
          </div>
          <p className="ret-policy">{t('policyNote')}</p>

          {draft.resolution === 'Refund' && (
            <div className="ret-form-grid">
              <label className="ret-field">
                {t('wizard.itemStep.refundMethod')}
                <select value={draft.refundMethod} onChange={(event) => onChange({ refundMethod: event.target.value as RefundMethod })} {...form.field('refundMethod')}>
                  {REFUND_METHODS.map((method) => (
                    <option key={method} value={method}>
                      {refundMethodLabel(method)}
                    </option>
                  ))}
                </select>
                <FieldError form={form} name="refundMethod" />
              </label>
              <label className="ret-field">
                {t('wizard.itemStep.refundAmount')}
                <input readOnly value={money(amount)} />
                <small>{t('wizard.itemStep.refundAmountHint')}</small>
              </label>
            </div>
          )}

          {draft.resolution === 'Exchange' && (
            <div className="ret-form-grid">
              <label className="ret-field">
                {t('wizard.itemStep.replacementProduct')}
                <select value={draft.replacementKey ?? ''} onChange={(event) => onChange({ replacementKey: event.target.value || null })} {...form.field('replacementId')}>
                  <option value="" />
                  {inStock.map((product) => (
                    <option key={productKey(product)} value={productKey(product)}>
                      {[product.name, money(product.unitPrice ?? 0), t('wizard.itemStep.inStock', { quantity: product.quantity })].join(' · ')}
                    </option>
                  ))}
                </select>
                <FieldError form={form} name="replacementId" />
              </label>
              <label className="ret-field">
                {t('wizard.itemStep.replacementQuantity')}
                <input
                  type="number"
                  min={1}
                  value={draft.replacementQty}
                  onChange={(event) => onChange({ replacementQty: Number(event.target.value) })}
                  {...form.field('replacementQty')}
                />
                <small>
                  {balance === 'customerPays'
                    ? t('wizard.itemStep.customerPays', { amount: money(difference) })
                    : balance === 'lower'
                      ? t('wizard.itemStep.lowerNoCashBack', { amount: money(-difference) })
                      : t('wizard.itemStep.evenExchange')}
                </small>
                <FieldError form={form} name="replacementQty" />
              </label>
            </div>
          )}

          <label className="ret-field">
            {t('wizard.itemStep.notes')}
            <textarea rows={2} placeholder={t('wizard.itemStep.notesPlaceholder')} value={draft.notes} onChange={(event) => onChange({ notes: event.target.value })} />
          </label>
        </>
      )}
      <FormErrorSummary form={form} />
    </div>
  );
}
