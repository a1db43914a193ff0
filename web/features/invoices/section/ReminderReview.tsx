import { BellRing } from 'lucide-react';
import { daysUntil } from '../../../core/dates/daysUntil';
import { useT } from '../../../core/i18n/useT';
import { usdWholeFormatter } from '../../../core/suite/usdWholeFormatter';
import { ModalDialog } from '../../../core/ui/ModalDialog';
import type { Invoice } from '../model/Invoice';
import { DialogHeader } from '../../../core/section/DialogHeader';

interface ReminderReviewProps {
  invoices: readonly Invoice[];
  sending: boolean;
  onClose: () => void;
  onSend: () => void;
}

/** Who gets a payment reminder and why, before anything is sent. */
export function ReminderReview({ invoices, sending, onClose, onSend }: ReminderReviewProps) {
  const { t } = useT('invoices');
  const close = sending ? undefined : onClose;
  return (
    <ModalDialog overlayClassName="reminder-review-overlay" className="reminder-review" labelledBy="reminder-review-title" describedBy="reminder-review-subtitle" onDismiss={close}>
      <DialogHeader
        icon={
          <span className="reminder-review-icon">
            <BellRing size={18} aria-hidden="true" />
          </span>
        }
        titleId="reminder-review-title"
        title={t('insights.review.title')}
        subtitle={<p id="reminder-review-subtitle">{t('insights.review.subtitle')}</p>}
        close={{ label: t('insights.review.close'), disabled: sending, onClose }}
      />
      <div className="reminder-review-body">
        {invoices.map((invoice) => (
          <article key={invoice.id}>
            <strong>{invoice.customerName}</strong>
            <a href={`mailto:${invoice.customerEmail}`}>{invoice.customerEmail}</a>
            <dl>
              <div>
                <dt>{t('insights.review.invoice')}</dt>
                <dd>{invoice.number}</dd>
              </div>
              <div>
                <dt>{t('insights.review.balance')}</dt>
                <dd>{usdWholeFormatter.format(invoice.balanceDue)}</dd>
              </div>
              <div>
                <dt>{t('insights.review.reason')}</dt>
                <dd>{t('insights.review.reasonText', { days: Math.abs(daysUntil(invoice.dueDate)) })}</dd>
              </div>
            </dl>
          </article>
        ))}
      </div>
      <footer>
        <span>{t('insights.review.recipients', { count: invoices.length })}</span>
        <button type="button" className="button button--secondary" disabled={sending} onClick={onClose}>
          {t('insights.review.cancel')}
        </button>
        <button type="button" className="button button--primary" disabled={sending} onClick={onSend}>
          {sending ? t('insights.review.sending') : t('insights.sendReminders', { count: invoices.length })}
        </button>
      </footer>
    </ModalDialog>
  );
}
