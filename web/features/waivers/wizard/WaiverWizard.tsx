import { ArrowRight, Check } from 'lucide-react';
import { useMemo, useState } from 'react';
import { FormErrorSummary } from '../../../core/forms/FormErrorSummary';
import { isBlank } from '../../../core/forms/isBlank';
import { useForm } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import { useDiscardGuard } from '../../../core/ui/useDiscardGuard';
import type { Invoice } from '../../invoices/index';
import { WaiverError } from '../api/WaiverError';
import { WaiverDocument } from '../documents/WaiverDocument';
import type { WaiverStoreInfo } from '../documents/WaiverStoreInfo';
import type { NewWaiverInput } from '../model/NewWaiverInput';
import { getWaiverTemplate } from '../templates/getWaiverTemplate';
import type { WaiverLanguage } from '../templates/WaiverTemplate';
import { prefillFromInvoice, type WaiverCustomerFields } from './prefillFromInvoice';
import { validateWaiverForm } from './validateWaiverForm';
import { WaiverLanguageChoice } from './WaiverLanguageChoice';
import { WaiverModal } from './WaiverModal';
import { WizardDetailsStep } from './WizardDetailsStep';
import { WizardInvoiceStep } from './WizardInvoiceStep';
import { WizardStepBar } from './WizardStepBar';
import { WizardTemplateStep } from './WizardTemplateStep';
import { WaiverFormError } from './WaiverFormError';
import '../../../styles/waivers.css';

export interface WaiverWizardProps {
  invoices: readonly Invoice[];
  store: WaiverStoreInfo;
  presetTemplateId?: string;
  presetInvoiceId?: string;
  onClose: () => void;
  /** `collect` asks to go straight on to the signature. */
  onSubmit: (input: NewWaiverInput, collect: boolean) => Promise<void>;
}

type Busy = 'create' | 'sign' | null;

export function WaiverWizard({ invoices, store, presetTemplateId, presetInvoiceId, onClose, onSubmit }: WaiverWizardProps) {
  const { t, language: interfaceLanguage } = useT('waivers');
  const presetInvoice = invoices.find((invoice) => invoice.id === presetInvoiceId) ?? null;
  const [firstStep] = useState(() => (presetTemplateId ? (presetInvoice ? 3 : 2) : 1));
  const [step, setStep] = useState(firstStep);
  const [templateId, setTemplateId] = useState(presetTemplateId ?? 'delivery-damage');
  const [language, setLanguage] = useState<WaiverLanguage>(interfaceLanguage);
  const [search, setSearch] = useState('');
  const [invoice, setInvoice] = useState<Invoice | null>(presetInvoice);
  const [customer, setCustomer] = useState<WaiverCustomerFields>(() => prefillFromInvoice(presetInvoice));
  const [values, setValues] = useState<Record<string, string>>({});
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState<Busy>(null);

  const template = getWaiverTemplate(templateId, language);
  const titleInInterface = getWaiverTemplate(templateId, interfaceLanguage).title;
  const result: NewWaiverInput = useMemo(
    () => ({
      templateId,
      language,
      invoiceId: invoice?.id ?? null,
      invoiceNumber: invoice?.number ?? '',
      ...customer,
      details: Object.fromEntries(template.fields.map((field) => [field.key, values[field.key] ?? ''])),
    }),
    [templateId, language, invoice, customer, template, values],
  );
  const form = useForm(validateWaiverForm, result);

  const prefill = prefillFromInvoice(presetInvoice);
  const changed =
    step !== firstStep ||
    Object.values(values).some((value) => !isBlank(value)) ||
    (Object.keys(prefill) as (keyof WaiverCustomerFields)[]).some((key) => customer[key] !== prefill[key]);
  const close = useDiscardGuard(changed && busy === null, onClose);

  const edit = <T,>(apply: (value: T) => void) => (value: T) => {
    apply(value);
    setError(null);
  };
  const chooseTemplate = (id: string) => {
    setTemplateId(id);
    setError(null);
    setStep(invoice ? 3 : 2);
  };
  const chooseInvoice = (chosen: Invoice | null) => {
    setInvoice(chosen);
    setCustomer(prefillFromInvoice(chosen));
    setError(null);
    setStep(3);
  };
  const toPreview = () => {
    if (!form.check()) return;
    setError(null);
    setStep(4);
  };
  const create = async (collect: boolean) => {
    setBusy(collect ? 'sign' : 'create');
    setError(null);
    try {
      await onSubmit(result, collect);
    } catch (failure) {
      setError(failure instanceof WaiverError ? failure.message : t('wizard.createFailed'));
      setBusy(null);
    }
  };

  const languageChoice = <WaiverLanguageChoice value={language} onChange={edit(setLanguage)} />;
  const footer = (
    <>
      {step > 1 && (
        <button type="button" className="button button--secondary" disabled={busy !== null} onClick={() => setStep(step - 1)}>
          {t('wizard.back')}
        </button>
      )}
      <span className="wvr-footer-fill" />
      <button type="button" className="button button--secondary" onClick={() => void close()}>
        {t('wizard.cancel')}
      </button>
      {step === 3 && (
        <button type="button" className="button button--primary" onClick={toPreview}>
          {t('wizard.preview')}
          <ArrowRight size={15} aria-hidden="true" />
        </button>
      )}
      {step === 4 && (
        <>
          <button type="button" className="button button--secondary" disabled={busy !== null} onClick={() => void create(false)}>
            <Check size={15} aria-hidden="true" />
            {busy === 'create' ? t('wizard.creating') : t('wizard.create')}
          </button>
          <button type="button" className="button button--primary" disabled={busy !== null} onClick={() => void create(true)}>
            {busy === 'sign' ? t('wizard.creating') : t('wizard.createAndSign')}
          </button>
        </>
      )}
    </>
  );

  return (
    <WaiverModal eyebrow={t('wizard.eyebrow')} title={t('wizard.title')} onClose={() => void close()} footer={footer} wide>
      <WizardStepBar step={step} />
      <div className="wvr-step">
        {step === 1 && (
          <>
            {languageChoice}
            <WizardTemplateStep selectedId={templateId} onChoose={chooseTemplate} />
          </>
        )}
        {step === 2 && (
          <>
            <p className="wvr-selected">
              <span>
                <strong>{titleInInterface}</strong> · {t('wizard.linkHint')}
              </span>
              <button type="button" className="wvr-link" onClick={() => setStep(1)}>
                {t('wizard.changeTemplate')}
              </button>
            </p>
            <WizardInvoiceStep invoices={invoices} search={search} onSearch={setSearch} selectedId={invoice?.id ?? null} onChoose={chooseInvoice} />
          </>
        )}
        {step === 3 && (
          <>
            <p className="wvr-selected">
              <span>
                <strong>{titleInInterface}</strong> · {invoice ? `${invoice.number} · ${invoice.customerName}` : t('wizard.noInvoiceLinked')}
              </span>
              <button type="button" className="wvr-link" onClick={() => setStep(2)}>
                {invoice ? t('wizard.changeInvoice') : t('wizard.linkInvoice')}
              </button>
            </p>
            {firstStep > 1 && languageChoice}
            <WizardDetailsStep
              form={form}
              template={template}
              customer={customer}
              onCustomer={(field, value) => edit(setCustomer)({ ...customer, [field]: value })}
              details={values}
              onDetail={(key, value) => edit(setValues)({ ...values, [key]: value })}
            />
            <FormErrorSummary form={form} />
          </>
        )}
        {step === 4 && (
          <>
            <div className="wvr-preview-frame">
              <WaiverDocument template={template} data={{ ...result, createdAt: new Date().toISOString() }} store={store} blank={false} />
            </div>
            <p className="wvr-policy">
              {t('wizard.numberNote')} {t('templates.legalNote')}
            </p>
          </>
        )}
        <WaiverFormError message={error} />
      </div>
    </WaiverModal>
  );
}
