// @vitest-environment node
import { beforeAll, describe, expect, it } from 'vitest';
import { APIClientError } from '../api/APIClientError';
import { loadModuleDictionaries } from '../i18n/loadDictionaries';
import { setModuleLanguage } from '../i18n/moduleLanguage';
import { ApiError } from '../session/ApiError';
import { ServiceError, type ServiceMessage } from './ServiceError';
import { serviceErrorOf, type ErrorVocabulary } from './serviceErrorOf';

type ShelfCode = 'NOT_FOUND' | 'CONFLICT' | 'INVALID_TRANSITION' | 'VALIDATION' | 'UNAVAILABLE' | 'SHELF_FULL';

class ShelfError extends ServiceError<ShelfCode> {}

const SHELVES: ErrorVocabulary<ShelfCode> = {
  namespace: 'inventory',
  create: (code, text: ServiceMessage, details) => new ShelfError(code, text, details),
  byStatus: { 409: 'INVALID_TRANSITION' },
  byWireCode: {
    sku_taken: { code: 'CONFLICT', key: 'serviceErrors.skuTaken', values: (details) => ({ sku: String(details.sku ?? '') }) },
    validation_error: { key: (details) => (details.field === 'shelf' ? 'serviceErrors.shelfRefused' : 'serviceErrors.refused') },
  },
};

beforeAll(() => Promise.all([loadModuleDictionaries('en'), loadModuleDictionaries('es')]));

describe('a wire failure as a domain error', () => {
  it.each<[string, unknown, ShelfCode, string]>([
    ['a known wire code, with its values', new ApiError('SKU taken', 409, { error: 'sku_taken', details: { sku: 'A-1' } }), 'CONFLICT', 'inventory:serviceErrors.skuTaken'],
    ['a text chosen by the field the failure names', new ApiError('shelf: too long', 422, { error: 'validation_error', details: { field: 'shelf' } }), 'VALIDATION', 'inventory:serviceErrors.shelfRefused'],
    ['a stale version, whatever the domain reads 409 as', new ApiError('stale', 409, { error: 'concurrency_conflict' }), 'CONFLICT', 'service:serviceErrors.changed'],
    ['any other 409, by the domain’s status table', new ApiError('Cannot', 409, {}), 'INVALID_TRANSITION', 'service:serviceErrors.CONFLICT'],
    ['a 404 of the other client', new APIClientError('Nope', 404, 'not_found'), 'NOT_FOUND', 'service:serviceErrors.NOT_FOUND'],
    ['a refused role, which is no broken service', new ApiError('Your role does not allow this.', 403, {}), 'UNAVAILABLE', 'service:serviceErrors.forbidden'],
    ['a 500', new ApiError('Internal', 500, {}), 'UNAVAILABLE', 'service:serviceErrors.UNAVAILABLE'],
    ['no answer at all', new TypeError('Failed to fetch'), 'UNAVAILABLE', 'service:serviceErrors.unreachable'],
  ])('%s', (_case, failure, code, key) => {
    const error = serviceErrorOf(failure, SHELVES);
    expect(error).toBeInstanceOf(ShelfError);
    expect([error.code, `${error.text.namespace}:${error.text.key}`]).toEqual([code, key]);
  });

  it('reads in the language of the moment it is read, never the service’s English', () => {
    const error = serviceErrorOf(new ApiError('Internal Server Error', 500, {}), SHELVES);
    setModuleLanguage('es');
    expect(error.message).toBe('El servicio no pudo completar la solicitud. Inténtalo de nuevo.');
    setModuleLanguage('en');
    expect(error.message).toBe('The service couldn’t complete the request. Please try again.');
  });

  it('keeps a domain error as it is', () => {
    const error = new ShelfError('SHELF_FULL', { namespace: 'inventory', key: 'serviceErrors.changed' });
    expect(serviceErrorOf(error, SHELVES)).toBe(error);
  });
});
