import { afterEach, describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { ApiError } from '../../../core/session/ApiError';
import { TransitError, type TransitErrorCode } from '../model/TransitError';
import { toTransitError } from './toTransitError';
import { transitQuery } from './transitQuery';

afterEach(() => setModuleLanguage('en'));

describe('toTransitError', () => {
  it.each<{ title: string; failure: unknown; code: TransitErrorCode; message: string; details?: Record<string, unknown> }>([
    { title: 'a lower-case insufficient_inventory (host bridge)', failure: new APIClientError('Only 2 left.', 409, 'insufficient_inventory', { requested: 3, available: 2 }), code: 'INSUFFICIENT_QUANTITY', message: 'Only 2 left.', details: { requested: 3, available: 2 } },
    { title: 'INSUFFICIENT_INVENTORY (suite fetch)', failure: new ApiError('Only 2 left.', 409, { error: 'INSUFFICIENT_INVENTORY', details: { available: 2 } }), code: 'INSUFFICIENT_QUANTITY', message: 'Only 2 left.', details: { available: 2 } },
    { title: 'a 409 without a code', failure: new ApiError('Conflict.', 409), code: 'INSUFFICIENT_QUANTITY', message: 'Conflict.' },
    { title: 'a location in use', failure: new APIClientError('Still holds 2.', 409, 'TRANSIT_LOCATION_IN_USE', { held_units: 2 }), code: 'LOCATION_IN_USE', message: 'Still holds 2.', details: { held_units: 2 } },
    { title: 'a duplicate name', failure: new ApiError('Taken.', 409, { error: 'duplicate_name' }), code: 'DUPLICATE_NAME', message: 'Taken.' },
    { title: 'the built-in lock', failure: new APIClientError('Built in.', 409, 'BUILTIN_LOCATION'), code: 'BUILTIN_LOCATION', message: 'Built in.' },
    { title: 'a concurrency conflict', failure: new APIClientError('Changed.', 409, 'CONCURRENCY_CONFLICT'), code: 'CONCURRENCY_CONFLICT', message: 'Changed.' },
    { title: 'a 422 validation_error', failure: new APIClientError('Bad quantity.', 422, 'validation_error'), code: 'VALIDATION', message: 'Bad quantity.' },
    { title: 'a 400', failure: new ApiError('Bad body.', 400), code: 'VALIDATION', message: 'Bad body.' },
    { title: 'a 404', failure: { statusCode: 404, message: 'No such location.' }, code: 'NOT_FOUND', message: 'No such location.' },
    { title: 'a 500 with the server’s message', failure: new ApiError('Internal server error.', 500), code: 'UNAVAILABLE', message: 'Internal server error.' },
    { title: 'a time-out', failure: new APIClientError('The request timed out after 30s.', 0, 'TIMEOUT'), code: 'UNAVAILABLE', message: 'Transit service is unreachable. Try again.' },
    { title: 'a failure that is no error record', failure: new TypeError('fetch failed'), code: 'UNAVAILABLE', message: 'Transit service is unreachable. Try again.' },
  ])('$title', ({ failure, code, message, details = {} }) => {
    const error = toTransitError(failure);
    expect(error).toBeInstanceOf(TransitError);
    expect({ name: error.name, code: error.code, message: error.message, details: error.details }).toEqual({ name: 'TransitError', code, message, details });
  });

  it('says unreachable in Spanish', () => {
    setModuleLanguage('es');
    expect(toTransitError(new APIClientError('x', 0, 'NETWORK_ERROR')).message).toBe('No se puede conectar con el servicio de tránsito. Inténtalo de nuevo.');
  });
});

describe('transitQuery', () => {
  it.each([
    { entries: {}, expected: '' },
    { entries: { location_id: null, tenant_inventory_id: '' }, expected: '' },
    { entries: { location_id: 'loc 1', tenant_inventory_id: undefined, transit_location_id: 'loc-repair' }, expected: '?location_id=loc+1&transit_location_id=loc-repair' },
    { entries: { tenant_inventory_id: 'p&1', location_id: 'l' }, expected: '?tenant_inventory_id=p%261&location_id=l' },
  ])('$entries gives "$expected"', ({ entries, expected }) => expect(transitQuery(entries)).toBe(expected));
});
