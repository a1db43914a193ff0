import { translate } from '../../../core/i18n/translate';
import type { Product } from '../model/Product';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';

/** Why units of the product can't be moved to transit now; null when they can. */
export function transitBlocker(product: Product, status: SectionDataStatus): string | null {
  if (product.quantity < 1) return translate('inventory', 'transit.noUnits');
  if (status === 'loading') return translate('inventory', 'transit.loading');
  if (status === 'error') return translate('inventory', 'transit.error');
  return null;
}
