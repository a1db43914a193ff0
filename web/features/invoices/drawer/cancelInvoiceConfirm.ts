import type { ConfirmOptions } from '../../../core/ui/confirmOptions';
import type { Invoice } from '../model/Invoice';
import { invoiceDisplayStatus } from '../rules/invoiceDisplayStatus';
import { invoiceText } from '../rules/invoiceText';

export function cancelInvoiceConfirm(invoice: Invoice): ConfirmOptions {
  const draft = invoiceDisplayStatus(invoice) === 'Draft';
  return {
    title: invoiceText('confirm.cancel.title', { number: invoice.number }),
    message: invoiceText(draft ? 'confirm.cancel.messageDraft' : 'confirm.cancel.messageIssued'),
    confirmLabel: invoiceText('confirm.cancel.confirm'),
    cancelLabel: invoiceText('confirm.keepIt'),
    tone: 'danger',
  };
}
