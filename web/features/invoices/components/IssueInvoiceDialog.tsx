import { LoaderCircle, Mail, Send } from 'lucide-react';
import { useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { Invoice } from '../model/Invoice';
import { invoiceFailureMessage } from '../rules/invoiceFailureMessage';
import { InvoiceModal } from './InvoiceModal';
import { InvoiceFormError } from './InvoiceFormError';

export interface IssueInvoiceDialogProps {
  invoice: Invoice;
  onCancel: () => void;
  /** The caller closes the dialog when it succeeds. */
  onIssue: (withEmail: boolean) => Promise<void>;
}

type Choice = 'plain' | 'email';

export function IssueInvoiceDialog({ invoice, onCancel, onIssue }: IssueInvoiceDialogProps) {
  const { t } = useT('invoices');
  const [running, setRunning] = useState<Choice | null>(null);
  const [error, setError] = useState<string | null>(null);
  const email = invoice.customerEmail.trim();

  const choose = async (choice: Choice) => {
    setError(null);
    setRunning(choice);
    try {
      await onIssue(choice === 'email');
    } catch (failure) {
      setError(invoiceFailureMessage(failure, 'issue.error'));
    } finally {
      setRunning(null);
    }
  };

  const icon = (choice: Choice, Icon: typeof Send) =>
    running === choice ? <LoaderCircle size={15} className="invoice-spinner" aria-hidden="true" /> : <Icon size={15} aria-hidden="true" />;

  return (
    <InvoiceModal
      eyebrow={invoice.number}
      title={t('issue.title')}
      onClose={running ? undefined : onCancel}
      footer={
        <>
          <button type="button" className="button button--secondary" disabled={running !== null} onClick={onCancel}>
            {t('issue.cancel')}
          </button>
          <button type="button" className="button button--secondary" disabled={running !== null} onClick={() => void choose('plain')}>
            {icon('plain', Send)}
            {t('issue.createWithoutEmail')}
          </button>
          {email && (
            <button type="button" className="button button--primary" disabled={running !== null} onClick={() => void choose('email')}>
              {icon('email', Mail)}
              {t('issue.createAndEmail')}
            </button>
          )}
        </>
      }
    >
      <p className="inv-issue-text">
        {t('issue.takesStock')}{' '}
        {email ? (
          <>
            {t('issue.emailIt')} <strong>{email}</strong> {t('issue.orLeaveIt')} <strong>{t('issue.pendingWord')}</strong> {t('issue.emailLater')}
          </>
        ) : (
          <>
            {t('issue.noEmail')} <strong>{t('issue.pendingWord')}</strong>.
          </>
        )}
      </p>
      <InvoiceFormError message={error} />
    </InvoiceModal>
  );
}
