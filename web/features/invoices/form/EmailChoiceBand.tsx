import { Loader2 } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';

export interface EmailChoiceBandProps {
  email: string;
  running: boolean;
  onBack: () => void;
  onCreate: (withEmail: boolean) => void;
}

/** Asked before creating: the invoice becomes active either way, and is e-mailed only when chosen. */
export function EmailChoiceBand({ email, running, onBack, onCreate }: EmailChoiceBandProps) {
  const { t } = useT('invoices');
  const address = email.trim();
  return (
    <div className="new-invoice-email-choice" role="group" aria-label={t('drawer.email.titleInvoice')}>
      <div>
        <strong>{t('form.emailChoice.title')}</strong>
        {address ? (
          <p>
            {t('form.emailChoice.before')} <b>{address}</b> {t('form.emailChoice.after')}
          </p>
        ) : (
          <p>{t('form.emailChoice.noEmail')}</p>
        )}
      </div>
      <div className="new-invoice-email-choice__actions">
        <button type="button" className="button button--secondary" disabled={running} onClick={onBack}>
          {t('form.emailChoice.back')}
        </button>
        <button type="button" className="button button--secondary" disabled={running} onClick={() => onCreate(false)}>
          {running && <Loader2 className="invoice-spinner" size={14} aria-hidden="true" />}
          {t('issue.createWithoutEmail')}
        </button>
        {address && (
          <button type="button" className="button new-invoice-primary" disabled={running} onClick={() => onCreate(true)}>
            {t('issue.createAndEmail')}
          </button>
        )}
      </div>
    </div>
  );
}
