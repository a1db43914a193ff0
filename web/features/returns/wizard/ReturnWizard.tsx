import { ArrowLeft, ArrowRight, Check } from 'lucide-react';
import { useMemo, useState } from 'react';
import { useForm } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import { useDiscardGuard } from '../../../core/ui/useDiscardGuard';
import type { Product } from '../../inventory/index';
import type { Invoice, InvoiceLine } from '../../invoices/index';
import { productKey } from '../../../core/stock/productKey';
import { ReturnError } from '../api/ReturnError';
import type { NewReturnInput } from '../model/NewReturnInput';
import type { ReturnRecord } from '../model/ReturnRecord';
import { returnedLineFields } from '../model/returnedLineFields';
import { eligibleReturnUnits } from '../rules/eligibleReturnUnits';
import { isReturnableInvoice } from '../rules/isReturnableInvoice';
import { exchangeDifference } from '../rules/returnValue';
import { InvoiceStep } from './InvoiceStep';
import { ItemStep } from './ItemStep';
import { ReturnModal } from './ReturnModal';
import { ReviewStep } from './ReviewStep';
import { validateReturnWizard, type ReturnWizardChecks } from './validateReturnWizard';
import { isDraftDirty, startingDraft, type WizardDraft } from './wizardDraft';
import '../../../styles/returns.css';

export interface ReturnWizardProps {
  invoices: readonly Invoice[];
  returns: readonly ReturnRecord[];
  catalog: readonly Product[];
  presetInvoiceId?: string | null;
  onClose: () => void;
  onSubmit: (input: NewReturnInput) => Promise<unknown>;
}

const STEP_KEYS = ['invoice', 'item', 'review'] as const;

export function ReturnWizard({ invoices, returns, catalog, presetInvoiceId, onClose, onSubmit }: ReturnWizardProps) {
  const { t } = useT('returns');
  const start = useMemo(() => {
    const preset = invoices.find((invoice) => invoice.id === presetInvoiceId);
    return startingDraft(preset && isReturnableInvoice(preset) ? preset.id : null);
  }, [invoices, presetInvoiceId]);
  const [draft, setDraft] = useState<WizardDraft>(start);
  const [submitError, setSubmitError] = useState<string | null>(null);
  const [submitting, setSubmitting] = useState(false);

  const invoice = invoices.find((each) => each.id === draft.invoiceId) ?? null;
  const line = invoice?.lines.find((each) => each.id === draft.lineId) ?? null;
  const eligibleOf = (each: InvoiceLine) => (invoice ? eligibleReturnUnits(invoice, each, returns) : 0);
  const eligible = line ? eligibleOf(line) : 0;
  const inStock = catalog.filter((product) => product.quantity > 0);
  const replacement = catalog.find((product) => productKey(product) === draft.replacementKey) ?? null;
  const amount = line ? line.unitPrice * draft.quantity : 0;
  const difference =
    line && replacement
      ? exchangeDifference({ unitPrice: line.unitPrice, returnedQuantity: draft.quantity, replacementQuantity: draft.replacementQty, replacementUnitPrice: replacement.unitPrice ?? 0 })
      : 0;
  const checks: ReturnWizardChecks = {
    hasLine: line !== null,
    quantity: draft.quantity,
    eligible,
    resolution: draft.resolution,
    refundMethod: draft.refundMethod,
    replacement: replacement && { name: replacement.name, quantity: replacement.quantity },
    replacementQty: draft.replacementQty,
  };
  const form = useForm(validateReturnWizard, checks);
  const change = (next: Partial<WizardDraft>) => setDraft((current) => ({ ...current, ...next }));
  const close = useDiscardGuard(isDraftDirty(draft, start) && !submitting, onClose);

  const chooseInvoice = (chosen: Invoice) => {
    change({ invoiceId: chosen.id, lineId: null, step: 2 });
    setSubmitError(null);
    form.reset();
  };

  const chooseLine = (chosen: InvoiceLine) => {
    const key = chosen.productId;
    const same = inStock.find((product) => productKey(product) === key);
    change({ lineId: chosen.id, quantity: 1, replacementQty: 1, replacementKey: same ? key : inStock[0] ? productKey(inStock[0]) : null });
    setSubmitError(null);
  };

  const typeQuantity = (typed: string) => {
    const quantity = Number(typed);
    change({ quantity, replacementQty: Number.isFinite(quantity) && quantity !== 0 ? quantity : 1 });
    setSubmitError(null);
  };

  const review = () => {
    if (!form.check()) return;
    setSubmitError(null);
    change({ step: 3 });
  };

  const submit = async () => {
    if (!invoice || !line) return;
    setSubmitting(true);
    setSubmitError(null);
    const exchange = draft.resolution === 'Exchange' && replacement;
    try {
      await onSubmit({
        ...returnedLineFields(invoice, line),
        returnedQuantity: draft.quantity,
        reason: draft.reason,
        resolution: draft.resolution,
        notes: draft.notes,
        ...(draft.resolution === 'Refund' ? { refundMethod: draft.refundMethod, refundAmount: line.unitPrice * draft.quantity } : {}),
        ...(exchange
          ? { replacementProductId: productKey(replacement), replacementProductName: replacement.name, replacementQuantity: draft.replacementQty, replacementUnitPrice: replacement.unitPrice ?? 0 }
          : {}),
      });
    } catch (failure) {
      setSubmitError(failure instanceof ReturnError ? failure.message : t('wizard.createFailed'));
      setSubmitting(false);
    }
  };

  const footer = (
    <>
      {draft.step > 1 && (
        <button type="button" className="button button--secondary" disabled={submitting} onClick={() => change({ step: (draft.step - 1) as 1 | 2 })}>
          <ArrowLeft size={16} aria-hidden="true" />
          {t('wizard.back')}
        </button>
      )}
      <span className="ret-footer-fill" />
      <button type="button" className="button button--secondary" onClick={() => void close()}>
        {t('wizard.cancel')}
      </button>
      {draft.step === 2 && (
        <button type="button" className="button button--primary" onClick={review}>
          {t('wizard.review')}
          <ArrowRight size={16} aria-hidden="true" />
        </button>
      )}
      {draft.step === 3 && (
        <button type="button" className="button button--primary" disabled={submitting} onClick={() => void submit()}>
          <Check size={16} aria-hidden="true" />
          {submitting ? t('wizard.creating') : t('wizard.create')}
        </button>
      )}
    </>
  );

  return (
    <ReturnModal eyebrow={t('wizard.eyebrow')} title={t('wizard.title')} onClose={() => void close()} footer={footer} wide>
      <ol className="ret-steps">
        {STEP_KEYS.map((key, index) => {
          const number = index + 1;
          const state = number === draft.step ? 'active' : number < draft.step ? 'done' : undefined;
          return (
            <li key={key} className={state} aria-current={number === draft.step ? 'step' : undefined}>
              <span>{number < draft.step ? <Check size={12} aria-hidden="true" /> : number}</span>
              {t(`wizard.steps.${key}`)}
            </li>
          );
        })}
      </ol>
      {submitError && (
        <p className="ret-form-error" role="alert">
          {submitError}
        </p>
      )}
      {draft.step === 1 && <InvoiceStep invoices={invoices} query={draft.query} onQuery={(query) => change({ query })} onChoose={chooseInvoice} />}
      {draft.step === 2 && invoice && (
        <ItemStep
          invoice={invoice}
          draft={draft}
          eligibleOf={eligibleOf}
          eligible={eligible}
          amount={amount}
          difference={difference}
          inStock={inStock}
          form={form}
          onChange={(next) => {
            change(next);
            setSubmitError(null);
          }}
          onChooseLine={chooseLine}
          onQuantity={typeQuantity}
          onChangeInvoice={() => change({ step: 1 })}
        />
      )}
      {draft.step === 3 && invoice && line && <ReviewStep invoice={invoice} line={line} draft={draft} amount={amount} difference={difference} replacementName={replacement?.name ?? null} />}
    </ReturnModal>
  );
}
