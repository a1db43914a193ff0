import { translate } from '../../../core/i18n/translate';
import type { StockStatus } from './StockStatus';

export function stockStatusLabel(status: StockStatus): string {
  return translate('inventory', `stockStatus.${status}`, { defaultValue: status });
}
