import { translate } from '../../../core/i18n/translate';

/** The section's toast after units were received. */
export function receiveDoneMessage(count: number, name: string): string {
  return translate('inventory', 'receive.done', { count, name });
}
