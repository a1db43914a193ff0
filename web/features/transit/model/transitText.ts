import type { TOptions } from 'i18next';
import { translate } from '../../../core/i18n/translate';

/** A text of the transit namespace in the language shown now. */
export function transitText(key: string, options?: TOptions): string {
  return translate('transit', key, options);
}
