import { CreditCard, Eye, FileText, Mail, Send } from 'lucide-react';
import { memo } from 'react';
import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import { InitialsAvatar } from '../components/InitialsAvatar';
import { InvoiceStatusSelect } from '../components/InvoiceStatusSelect';
import type { Invoice } from '../model/Invoice';
import type { InvoiceStatus } from '../model/InvoiceStatus';
import { formatInvoiceDate } from '../rules/formatInvoiceDate';
import { invoiceActions } from '../rules/invoiceActions';
import { invoiceDisplayStatus } from '../rules/invoiceDisplayStatus';
import { invoiceDueText } from '../rules/invoiceDueText';
import { invoiceStatusOptions } from '../rules/invoiceStatusOptions';

export interface InvoiceRowProps {
  invoice: Invoice;
  representativeName: string | null;
  linkedReturns: number;
  busy: boolean;
  onOpen: (invoice: Invoice) => void;
  onOpenRepresentative?: (id: string) => void;
  onStatusChange: (invoice: Invoice, status: InvoiceStatus) => void;
  onIssue: (invoice: Invoice) => void;
  onPayment: (invoice: Invoice) => void;
}

function paymentTitle(invoice: Invoice, status: InvoiceStatus, t: (key: string) => string): string | undefined {
  if (invoiceActions(invoice).recordPayment) return undefined;
  if (status === 'Draft') return t('table.sendBeforePayment');
  if (status === 'Paid') return t('table.paidInFull');
  return t('table.noBalance');
}

function SendButton({ invoice, status, onIssue, onStatusChange }: Pick<InvoiceRowProps, 'invoice' | 'onIssue' | 'onStatusChange'> & { status: InvoiceStatus }) {
  const { t } = useT('invoices');
  if (status === 'Draft') {
    return (
      <button type="button" className="inv-action inv-action--primary" aria-label={t('table.createAria', { number: invoice.number })} title={t('drawer.createInvoice')} onClick={() => onIssue(invoice)}>
        <Send size={14} aria-hidden="true" />
      </button>
    );
  }
  const canEmail = invoiceStatusOptions(invoice).includes('Sent');
  return (
    <button
      type="button"
      className="inv-action"
      aria-label={t('table.emailAria', { number: invoice.number })}
      title={canEmail ? t('drawer.emailInvoice') : invoice.emailedAt ? t('table.alreadyEmailed') : t('table.nothingToSend')}
      disabled={!canEmail}
      onClick={() => onStatusChange(invoice, 'Sent')}
    >
      <Mail size={14} aria-hidden="true" />
    </button>
  );
}

export const InvoiceRow = memo(function InvoiceRow(props: InvoiceRowProps) {
  const { invoice, representativeName, linkedReturns, busy, onOpen, onOpenRepresentative, onStatusChange, onPayment } = props;
  const { t } = useT('invoices');
  const status = invoiceDisplayStatus(invoice);
  const due = invoiceDueText(invoice);
  const dueClass = status === 'Overdue' ? 'inv-danger' : status === 'Paid' ? undefined : 'inv-muted';
  const repId = invoice.representativeId;
  return (
    <tr className="inv-clickable" onClick={() => onOpen(invoice)}>
      <td>
        <div className="inv-number">
          <span className="inv-doc-icon">
            <FileText size={15} aria-hidden="true" />
          </span>
          <div>
            <strong>
              {invoice.number}
              {linkedReturns > 0 && (
                <span className="inv-return-flag" title={t('table.linkedReturns', { count: linkedReturns })}>
                  {linkedReturns}
                </span>
              )}
            </strong>
            <small className="inv-muted">{t('table.itemsIssued', { count: invoice.lines.length, date: formatInvoiceDate(invoice.invoiceDate) })}</small>
          </div>
        </div>
      </td>
      <td>
        <strong>{invoice.customerName}</strong>
        <small className="inv-muted">{invoice.customerEmail || invoice.customerPhone || '—'}</small>
      </td>
      <td>
        {!representativeName ? (
          <span className="inv-muted">{t('drawer.unassigned')}</span>
        ) : onOpenRepresentative && repId ? (
          <button
            type="button"
            className="inv-rep-link"
            title={t('table.openRep', { name: representativeName })}
            onClick={(event) => {
              event.stopPropagation();
              onOpenRepresentative(repId);
            }}
          >
            <InitialsAvatar name={representativeName} />
            {representativeName}
          </button>
        ) : (
          <span className="inv-rep">
            <InitialsAvatar name={representativeName} />
            {representativeName}
          </span>
        )}
      </td>
      <td>
        {formatInvoiceDate(invoice.dueDate)}
        {due && <small className={dueClass}>{due}</small>}
      </td>
      <td>
        <InvoiceStatusSelect invoice={invoice} busy={busy} onChange={onStatusChange} />
      </td>
      <td className="inv-num">{usdFormatter.format(invoice.total)}</td>
      <td className={`inv-num${status === 'Overdue' ? ' inv-danger' : ''}`}>{invoice.balanceDue === 0 ? '—' : usdFormatter.format(invoice.balanceDue)}</td>
      <td className="inv-actions-column" onClick={(event) => event.stopPropagation()}>
        <div className="inv-row-actions">
          <button type="button" className="inv-action" title={t('table.view')} aria-label={t('table.view')} onClick={() => onOpen(invoice)}>
            <Eye size={14} aria-hidden="true" />
          </button>
          <SendButton {...props} status={status} />
          <button
            type="button"
            className="inv-action"
            aria-label={t('table.recordPaymentAria', { number: invoice.number })}
            title={paymentTitle(invoice, status, t)}
            disabled={!invoiceActions(invoice).recordPayment}
            onClick={() => onPayment(invoice)}
          >
            <CreditCard size={14} aria-hidden="true" />
          </button>
        </div>
      </td>
    </tr>
  );
});
