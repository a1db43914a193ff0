import { AlertTriangle, BellRing, CalendarClock, CheckCircle2, FilePen } from 'lucide-react';
import { useMemo, useState } from 'react';
import { daysUntil } from '../../../core/dates/daysUntil';
import { useT } from '../../../core/i18n/useT';
import { usdWholeFormatter } from '../../../core/suite/usdWholeFormatter';
import type { Invoice } from '../model/Invoice';
import type { InvoiceStatus } from '../model/InvoiceStatus';
import { invoiceAttention } from '../rules/invoiceAttention';
import { ReminderReview } from './ReminderReview';

export interface InvoiceInsightPanelProps {
  invoices: readonly Invoice[];
  sending: boolean;
  onFilter: (status: InvoiceStatus) => void;
  onDueSoon: () => void;
  onSendReminders: (invoices: Invoice[]) => void;
}

export function InvoiceInsightPanel({ invoices, sending, onFilter, onDueSoon, onSendReminders }: InvoiceInsightPanelProps) {
  const { t } = useT('invoices');
  const [reviewing, setReviewing] = useState(false);
  const attention = useMemo(() => invoiceAttention(invoices), [invoices]);
  const { overdue, drafts, dueSoon, remindable } = attention;
  const usd = (amount: number) => usdWholeFormatter.format(amount);
  const allClear = overdue.length === 0 && drafts.length === 0 && dueSoon.length === 0;

  return (
    <section className="invoice-insight" aria-label={t('insights.title')}>
      <div className="invoice-insight-lines">
        {allClear ? (
          <p className="invoice-insight-line invoice-insight-line--ok">
            <CheckCircle2 size={15} aria-hidden="true" />
            {t('insights.allClear')}
          </p>
        ) : (
          <>
            {overdue.length > 0 && (
              <button type="button" className="invoice-insight-line invoice-insight-line--danger" onClick={() => onFilter('Overdue')}>
                <AlertTriangle size={15} aria-hidden="true" />
                {t('insights.overdue', { count: overdue.length, amount: usd(attention.overdueTotal) })}{' '}
                {t('insights.oldest', { number: overdue[0].number, days: Math.abs(daysUntil(overdue[0].dueDate)) })}
              </button>
            )}
            {drafts.length > 0 && (
              <button type="button" className="invoice-insight-line" onClick={() => onFilter('Draft')}>
                <FilePen size={15} aria-hidden="true" />
                {t('insights.drafts', { count: drafts.length, number: drafts[0].number })}
              </button>
            )}
            {dueSoon.length > 0 && (
              <button type="button" className="invoice-insight-line" onClick={onDueSoon}>
                <CalendarClock size={15} aria-hidden="true" />
                {t('insights.dueSoon', { count: dueSoon.length, amount: usd(attention.dueSoonTotal) })}
              </button>
            )}
          </>
        )}
      </div>
      <button
        type="button"
        className="invoice-insight-action"
        disabled={sending || remindable.length === 0}
        title={remindable.length > 0 ? t('insights.remindTitle', { count: remindable.length }) : t('insights.noRemindable')}
        onClick={() => setReviewing(true)}
      >
        <BellRing size={15} aria-hidden="true" />
        {sending ? t('insights.sending') : remindable.length > 0 ? t('insights.sendReminders', { count: remindable.length }) : t('insights.noReminders')}
      </button>
      {reviewing && (
        <ReminderReview
          invoices={remindable}
          sending={sending}
          onClose={() => setReviewing(false)}
          onSend={() => {
            onSendReminders(remindable);
            setReviewing(false);
          }}
        />
      )}
    </section>
  );
}
