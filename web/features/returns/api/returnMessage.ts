import type { TOptions } from 'i18next';
import { translate } from '../../../core/i18n/translate';

export type ReturnMessage =
  | 'unreachable'
  | 'linkedInvoice'
  | 'atLeastOne'
  | 'eligible'
  | 'chooseReplacement'
  | 'notInInventory'
  | 'insufficientStock'
  | 'notFound'
  | 'cannotMove'
  | 'deleteReceivedOnly';

/** The returns services' own failure texts, in the language the user reads when the failure happens. */
export function returnMessage(key: ReturnMessage, values?: TOptions): string {
  return translate('returns', `serviceErrors.${key}`, values);
}
