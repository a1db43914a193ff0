import { translate } from '../../../core/i18n/translate';

export type ProductMessage =
  | 'changed'
  | 'unreachable'
  | 'noProductWithSku'
  | 'productNotFound'
  | 'productExists'
  | 'skuTaken'
  | 'categoriesUnreadable'
  | 'categoryNameMissing'
  | 'categoryExists'
  | 'categoryInUse'
  | 'unitsAtLeastOne'
  | 'imageNotUploaded'
  | 'imageNotRead'
  | 'imageType'
  | 'imageNoResize'
  | 'imageNotProcessed'
  | 'imageTooLarge';

/** The products services' own failure texts, in the language the user reads when the failure happens. */
export function productMessage(key: ProductMessage, values?: Record<string, string | number>): string {
  return translate('inventory', `serviceErrors.${key}`, values);
}
