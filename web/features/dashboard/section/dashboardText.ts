import type { TOptions } from 'i18next';
import { translate } from '../../../core/i18n/translate';

/** A text of the dashboard namespace in the language shown now. */
export function dashboardText(key: string, options?: TOptions): string {
  return translate('dashboard', key, options);
}
