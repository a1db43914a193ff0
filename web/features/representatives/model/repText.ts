import type { TOptions } from 'i18next';
import { translate } from '../../../core/i18n/translate';

/** A text of the representatives namespace in the language shown now. */
export function repText(key: string, options?: TOptions): string {
  return translate('representatives', key, options);
}
