// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import { ApiError } from '../../../core/session/ApiError';
import { ReturnError, type ReturnErrorCode } from './ReturnError';
import { returnsErrorVocabulary } from './returnsErrorVocabulary';

afterEach(() => setModuleLanguage('en'));

const clientError = (statusCode: number, message: string, errorCode = 'x') => Object.assign(new Error(message), { statusCode, errorCode });
const refused = (field: string) => new ApiError(`${field}: refused`, 422, { error: 'validation_error', details: { field } });
const returnErrorOf = (failure: unknown) => serviceErrorOf(failure, returnsErrorVocabulary);

describe('the returns error vocabulary', () => {
  it.each<[string, unknown, ReturnErrorCode, string]>([
    ['ApiError 404', new ApiError('No such return', 404, { error: 'not_found' }), 'NOT_FOUND', 'Return not found.'],
    ['ApiError 409', new ApiError('Cannot move', 409), 'INVALID_TRANSITION', 'That conflicts with a record that already exists.'],
    ['ApiError 422', new ApiError('Too many', 422), 'VALIDATION', 'Some of the values were not accepted. Check them and try again.'],
    ['APIClientError 400', clientError(400, 'Bad'), 'VALIDATION', 'Some of the values were not accepted. Check them and try again.'],
    ['APIClientError 409', clientError(409, 'Held'), 'INVALID_TRANSITION', 'That conflicts with a record that already exists.'],
    ['APIClientError 403', clientError(403, 'Read-only'), 'UNAVAILABLE', 'Your role doesn’t allow this.'],
    ['status 0', clientError(0, 'timeout'), 'UNAVAILABLE', 'Returns service is unreachable.'],
    ['a plain error', new TypeError('fetch failed'), 'UNAVAILABLE', 'Returns service is unreachable.'],
    [
      'a step the return can’t take, named by its wire statuses',
      new ApiError('A return that is return-complete…', 409, { error: 'invalid_transition', details: { from: 'return-complete', to: 'hold' } }),
      'INVALID_TRANSITION',
      'A return that is complete can’t move to on hold.',
    ],
    ['a deletion after inspection started', new ApiError('Only…', 409, { error: 'invalid_transition' }), 'INVALID_TRANSITION', 'Only returns that are still Received can be deleted.'],
    [
      'an exchange short of stock',
      new ApiError('Only 1 …', 409, { error: 'insufficient_stock', details: { product_id: 'p-1', available: 1 } }),
      'INSUFFICIENT_STOCK',
      'Only 1 unit of the replacement is in stock for the exchange.',
    ],
    ['a return beyond what is left on the invoice', refused('returned_quantity'), 'VALIDATION', 'That many units can’t be returned on this invoice any more. Reload it to see what is left.'],
    ['an invoice that takes no return', refused('invoice_id'), 'VALIDATION', 'This invoice can’t take a return: it is a draft, cancelled, or not this store’s.'],
    ['a replacement the store does not stock', refused('replacement_product_id'), 'VALIDATION', 'The replacement product isn’t in this store’s inventory.'],
    ['a field the returns texts do not name', refused('notes'), 'VALIDATION', 'The return was not accepted. Check its details and try again.'],
  ])('%s', (_case, failure, code, message) => {
    const error = returnErrorOf(failure);
    expect(error).toBeInstanceOf(ReturnError);
    expect({ name: error.name, code: error.code, message: error.message }).toEqual({ name: 'ReturnError', code, message });
  });

  it('reads in Spanish once the screen is, never in the service’s English', () => {
    const error = returnErrorOf(new ApiError('Only 3 …', 409, { error: 'insufficient_stock', details: { available: 3 } }));
    setModuleLanguage('es');
    expect(error.message).toBe('Solo hay 3 unidades del reemplazo en existencia para el cambio.');
  });
});
