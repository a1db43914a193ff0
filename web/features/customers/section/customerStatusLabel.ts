import { translate } from '../../../core/i18n/translate';

export const customerStatusLabel = (status: string): string => translate('customers', `status.${status}`, { defaultValue: status });
