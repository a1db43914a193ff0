import type { TOptions } from 'i18next';
import { translate } from '../../../core/i18n/translate';

/** A text of the invoices namespace in the language shown now. */
export function invoiceText(key: string, options?: TOptions): string {
  return translate('invoices', key, options);
}
