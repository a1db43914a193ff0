import type { ErrorVocabulary } from '../../../core/service/serviceErrorOf';
import { ProductError, type ProductErrorCode } from './ProductError';

/** How the products service's failures read; a stale version reads as the kit's shared "changed" text. */
export const productsErrorVocabulary: ErrorVocabulary<ProductErrorCode> = {
  namespace: 'inventory',
  create: (code, text, details) => new ProductError(code, text, details),
  unreachableKey: 'serviceErrors.unreachable',
  byWireCode: {
    sku_taken: { key: 'serviceErrors.skuTaken', values: (details) => ({ sku: typeof details.sku === 'string' ? details.sku : '' }) },
    category_taken: { key: 'serviceErrors.categoryExists' },
    category_in_use: { key: 'serviceErrors.categoryInUse' },
    category_protected: { key: 'serviceErrors.categoryProtected' },
  },
};
