import { useEffect, useRef, useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { isBlank } from '../../../core/forms/isBlank';
import { WaiverError } from '../api/WaiverError';
import { WaiverFormError } from '../wizard/WaiverFormError';

/** The drawer's void form: a required reason, the service's refusal shown in place. */
export function WaiverVoidForm({ onVoid, onKeep }: { onVoid: (reason: string) => Promise<void>; onKeep: () => void }) {
  const { t } = useT('waivers');
  const [reason, setReason] = useState('');
  const [problem, setProblem] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const reasonRef = useRef<HTMLTextAreaElement>(null);
  useEffect(() => reasonRef.current?.focus(), []);

  const submit = async () => {
    if (isBlank(reason)) {
      setProblem(t('drawer.reasonRequired'));
      reasonRef.current?.focus();
      return;
    }
    setBusy(true);
    setError(null);
    try {
      await onVoid(reason);
    } catch (failure) {
      setError(failure instanceof WaiverError ? failure.message : t('drawer.genericError'));
      setBusy(false);
    }
  };

  return (
    <div className="wvr-void-form">
      <label className="wvr-field">
        <span>{t('drawer.voidQuestion')}</span>
        <textarea
          ref={reasonRef}
          rows={2}
          value={reason}
          placeholder={t('drawer.voidPlaceholder')}
          aria-invalid={problem ? true : undefined}
          aria-describedby={problem ? 'wvr-void-reason-error' : undefined}
          onChange={(event) => {
            setReason(event.target.value);
            setProblem(null);
          }}
        />
        {problem && (
          <small id="wvr-void-reason-error" className="field-error">
            {problem}
          </small>
        )}
      </label>
      <WaiverFormError message={error} />
      <div className="wvr-void-actions">
        <button type="button" className="button button--danger button--sm" disabled={busy} onClick={() => void submit()}>
          {busy ? t('drawer.voiding') : t('drawer.voidWaiver')}
        </button>
        <button type="button" className="button button--secondary button--sm" onClick={onKeep}>
          {t('drawer.keep')}
        </button>
      </div>
    </div>
  );
}
