import type { TOptions } from 'i18next';
import { invoiceText } from '../rules/invoiceText';

export type InvoiceMessage =
  | 'unreachable'
  | 'notFound'
  | 'cannotMark'
  | 'cancelledFinal'
  | 'draftOnly'
  | 'noPayments'
  | 'noEmail'
  | 'emailBeforeCreate'
  | 'deleteDraftsOnly';

/** The invoices services' own failure texts, in the language the user reads when the failure happens. */
export function invoiceMessage(key: InvoiceMessage, values?: TOptions): string {
  return invoiceText(`serviceErrors.${key}`, values);
}
