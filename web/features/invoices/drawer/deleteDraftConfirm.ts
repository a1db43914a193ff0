import type { ConfirmOptions } from '../../../core/ui/confirmOptions';
import type { Invoice } from '../model/Invoice';
import { invoiceText } from '../rules/invoiceText';

export function deleteDraftConfirm(invoice: Invoice): ConfirmOptions {
  return {
    title: invoiceText('confirm.deleteDraft.title', { number: invoice.number }),
    message: invoiceText('confirm.deleteDraft.message'),
    confirmLabel: invoiceText('confirm.deleteDraft.confirm'),
    cancelLabel: invoiceText('confirm.keepIt'),
    tone: 'danger',
  };
}
