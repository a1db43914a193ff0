import { translate } from '../../../core/i18n/translate';

const KEYS: Record<number, string> = { 422: 'unprocessable', 502: 'unavailable', 403: 'forbidden' };

/** What a failed enhancement says, by the failure's status. */
export function enhanceErrorMessage(status?: number): string {
  return translate('shell', `enhance.errors.${(status !== undefined && KEYS[status]) || 'generic'}`);
}
