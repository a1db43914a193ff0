import type { ServiceMessage } from '../../../core/service/ServiceError';

export type ProductMessageKey =
  | 'unreachable'
  | 'noProductWithSku'
  | 'skuTaken'
  | 'categoriesUnreadable'
  | 'categoryNameMissing'
  | 'categoryExists'
  | 'categoryInUse'
  | 'categoryProtected'
  | 'unitsAtLeastOne'
  | 'imageNotUploaded'
  | 'imageNotRead'
  | 'imageType'
  | 'imageNoResize'
  | 'imageNotProcessed'
  | 'imageTooLarge';

/** One of the products services' own failure texts, translated when the error's message is read. */
export function productMessage(key: ProductMessageKey, values?: Record<string, string | number>): ServiceMessage {
  return { namespace: 'inventory', key: `serviceErrors.${key}`, values };
}
