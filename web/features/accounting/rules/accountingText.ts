import { translate } from '../../../core/i18n/translate';

/** A text of the `accounting` namespace in the language shown at the moment of reading. */
export const accountingText = (key: string, values?: Record<string, string | number>): string => translate('accounting', key, values);
