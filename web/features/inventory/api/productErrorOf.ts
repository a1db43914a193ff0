import { readApiFailure } from '../../../core/session/readApiFailure';
import { serviceErrorKindOf } from '../../../core/service/ServiceErrorKind';
import { ProductError } from './ProductError';
import { productMessage } from './productMessages';

/** A failure of either REST client as the products domain's error, by the answer's status and error code. */
export function productErrorOf(failure: unknown): ProductError {
  if (failure instanceof ProductError) return failure;
  const { status, code, message, details } = readApiFailure(failure);
  if (status === undefined) return new ProductError('UNAVAILABLE', productMessage('unreachable'));
  const kind = serviceErrorKindOf(status);
  if (code === 'sku_taken') {
    const sku = (details as { sku?: unknown } | undefined)?.sku;
    return new ProductError(kind, productMessage('skuTaken', { sku: typeof sku === 'string' ? sku : '' }), details);
  }
  return new ProductError(kind, kind === 'CONFLICT' && code === 'concurrency_conflict' ? productMessage('changed') : message, details);
}
