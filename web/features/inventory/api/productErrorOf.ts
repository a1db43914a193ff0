import { requestFailure } from '../../../core/session/requestFailure';
import { ProductError } from './ProductError';
import { PRODUCT_CHANGED_MESSAGE, PRODUCTS_UNREACHABLE_MESSAGE } from './productMessages';

/** A failure of either REST client as the products domain's error, by the answer's status and error code. */
export function productErrorOf(failure: unknown): ProductError {
  if (failure instanceof ProductError) return failure;
  const { status, code, message, details } = requestFailure(failure);
  if (status === undefined) return new ProductError('UNAVAILABLE', PRODUCTS_UNREACHABLE_MESSAGE);
  if (status === 404) return new ProductError('NOT_FOUND', message, details);
  if (status === 409) return new ProductError('CONFLICT', code === 'concurrency_conflict' ? PRODUCT_CHANGED_MESSAGE : message, details);
  if (status === 400 || status === 422) return new ProductError('VALIDATION', message, details);
  return new ProductError('UNAVAILABLE', message, details);
}
