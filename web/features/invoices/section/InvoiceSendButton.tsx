import { Mail, Send } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import type { Invoice } from '../model/Invoice';
import type { InvoiceStatus } from '../model/InvoiceStatus';
import { invoiceStatusOptions } from '../rules/invoiceStatusOptions';

interface Props {
  invoice: Invoice;
  status: InvoiceStatus;
  onIssue: (invoice: Invoice) => void;
  onStatusChange: (invoice: Invoice, status: InvoiceStatus) => void;
}

/** A draft is issued; a sent one is emailed again where its status allows. */
export function InvoiceSendButton({ invoice, status, onIssue, onStatusChange }: Props) {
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
