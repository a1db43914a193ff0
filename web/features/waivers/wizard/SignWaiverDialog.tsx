import { PenLine } from 'lucide-react';
import { useState } from 'react';
import { FieldError } from '../../../core/forms/FieldError';
import { FormErrorSummary } from '../../../core/forms/FormErrorSummary';
import { useForm } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import { useDiscardGuard } from '../../../core/ui/useDiscardGuard';
import { WALK_IN_CUSTOMER } from '../../invoices/index';
import { WaiverError } from '../api/WaiverError';
import { WaiverDocument } from '../documents/WaiverDocument';
import type { WaiverStoreInfo } from '../documents/WaiverStoreInfo';
import type { SignatureMethod, WaiverRecord } from '../model/WaiverRecord';
import type { WaiverSignatureInput } from '../model/WaiverSignatureInput';
import { getWaiverTemplate } from '../templates/getWaiverTemplate';
import { useSignaturePad } from './useSignaturePad';
import { validateSignature, type SignatureFormValues } from './validateSignature';
import { WaiverModal } from './WaiverModal';
import { WaiverFormError } from './WaiverFormError';

export interface SignWaiverDialogProps {
  waiver: WaiverRecord;
  store: WaiverStoreInfo;
  onClose: () => void;
  onSubmit: (input: WaiverSignatureInput) => Promise<void>;
}

const METHODS: readonly { method: SignatureMethod; title: string; hint: string }[] = [
  { method: 'On screen', title: 'signature.onScreenTitle', hint: 'signature.onScreenHint' },
  { method: 'Paper', title: 'signature.paperTitle', hint: 'signature.paperHint' },
];

export function SignWaiverDialog({ waiver, store, onClose, onSubmit }: SignWaiverDialogProps) {
  const { t, language } = useT('waivers');
  const [method, setMethod] = useState<SignatureMethod>('On screen');
  const [signerName, setSignerName] = useState(waiver.customerName === WALK_IN_CUSTOMER ? '' : waiver.customerName);
  const [agreed, setAgreed] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const onScreen = method === 'On screen';
  const pad = useSignaturePad(onScreen, () => setError(null));
  const values: SignatureFormValues = { signerName, method, hasInk: pad.hasInk, agreed };
  const form = useForm(validateSignature, values);
  const close = useDiscardGuard((pad.hasInk || agreed) && !busy, onClose);
  const template = getWaiverTemplate(waiver.templateId, waiver.language);

  const chooseMethod = (next: SignatureMethod) => {
    setMethod(next);
    setAgreed(false);
    setError(null);
  };

  const save = async () => {
    if (!form.check()) return;
    setBusy(true);
    setError(null);
    try {
      await onSubmit({ signerName, method, signatureImage: onScreen ? pad.picture() : null });
    } catch (failure) {
      setError(failure instanceof WaiverError ? failure.message : t('signature.saveFailed'));
      setBusy(false);
    }
  };

  const footer = (
    <>
      <span className="wvr-footer-fill" />
      <button type="button" className="button button--secondary" onClick={() => void close()}>
        {t('signature.cancel')}
      </button>
      <button type="button" className="button button--primary" disabled={busy} onClick={() => void save()}>
        <PenLine size={15} aria-hidden="true" />
        {busy ? t('signature.saving') : t('signature.save')}
      </button>
    </>
  );

  return (
    <WaiverModal
      eyebrow={`${waiver.number} · ${getWaiverTemplate(waiver.templateId, language).title}`}
      title={t('signature.title')}
      onClose={() => void close()}
      footer={footer}
    >
      <div className="wvr-step">
        <div role="radiogroup" aria-label={t('signature.methodAria')} className="wvr-choices">
          {METHODS.map((choice) => (
            <button
              key={choice.method}
              type="button"
              role="radio"
              aria-checked={method === choice.method}
              className={`wvr-choice${method === choice.method ? ' wvr-choice--selected' : ''}`}
              onClick={() => chooseMethod(choice.method)}
            >
              <span className="wvr-choice-text">
                <strong>{t(choice.title)}</strong>
                <small>{t(choice.hint)}</small>
              </span>
            </button>
          ))}
        </div>
        <label className="wvr-field">
          <span>{t('signature.signerName')}</span>
          <input type="text" value={signerName} placeholder={t('signature.signerPlaceholder')} onChange={(event) => setSignerName(event.target.value)} {...form.field('signerName')} />
          <FieldError form={form} name="signerName" />
        </label>
        {onScreen ? (
          <>
            <details className="wvr-sign-read" open>
              <summary>{t('signature.read')}</summary>
              <div className="wvr-sign-read-frame">
                <WaiverDocument template={template} data={waiver} store={store} blank={false} />
              </div>
            </details>
            <div className="wvr-pad">
              <div className="wvr-pad-head">
                <span>{t('signature.pad')}</span>
                <button type="button" className="wvr-link" disabled={!pad.hasInk} onClick={pad.clear}>
                  {t('signature.clear')}
                </button>
              </div>
              <div className={`wvr-pad-canvas${form.error('signature') ? ' wvr-pad-canvas--invalid' : ''}`}>
                <canvas ref={pad.canvasRef} aria-label={t('signature.padAria')} role="img" tabIndex={0} {...form.field('signature')} {...pad.handlers} />
                {!pad.hasInk && <span className="wvr-pad-hint">{t('signature.padHint')}</span>}
              </div>
              <FieldError form={form} name="signature" />
            </div>
          </>
        ) : (
          <p className="wvr-paper-note">{t('signature.paperNote')}</p>
        )}
        <label className="wvr-consent">
          <input type="checkbox" checked={agreed} onChange={(event) => setAgreed(event.target.checked)} {...form.field('agreed')} />
          <span>{t(onScreen ? 'signature.consentOnScreen' : 'signature.consentPaper')}</span>
        </label>
        <FieldError form={form} name="agreed" />
        <FormErrorSummary form={form} />
        <WaiverFormError message={error} />
      </div>
    </WaiverModal>
  );
}
