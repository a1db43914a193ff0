import type { TOptions } from 'i18next';
import { translate } from '../../../core/i18n/translate';

/** A text of the waivers namespace in the language shown now. */
export function waiverText(key: string, options?: TOptions): string {
  return translate('waivers', key, options);
}
