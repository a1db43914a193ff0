// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import { ApiError } from '../../../core/session/ApiError';
import { TransitError, type TransitErrorCode } from '../model/TransitError';
import { transitErrorVocabulary } from './transitErrorVocabulary';

afterEach(() => setModuleLanguage('en'));

const transitErrorOf = (failure: unknown) => serviceErrorOf(failure, transitErrorVocabulary) as TransitError;

describe('the transit error vocabulary', () => {
  it.each<{ title: string; failure: unknown; code: TransitErrorCode; message: string; details?: Record<string, unknown> }>([
    { title: 'a lower-case insufficient_inventory (host bridge)', failure: new APIClientError('Only 2 left.', 409, 'insufficient_inventory', { requested: 3, available: 2 }), code: 'INSUFFICIENT_QUANTITY', message: 'Only 2 units are available at the source.', details: { requested: 3, available: 2 } },
    { title: 'INSUFFICIENT_INVENTORY (suite fetch)', failure: new ApiError('Only 1 left.', 409, { error: 'INSUFFICIENT_INVENTORY', details: { available: 1 } }), code: 'INSUFFICIENT_QUANTITY', message: 'Only 1 unit is available at the source.', details: { available: 1 } },
    { title: 'a 409 without a code', failure: new ApiError('Conflict.', 409), code: 'INSUFFICIENT_QUANTITY', message: 'That conflicts with a record that already exists.' },
    { title: 'a location in use', failure: new APIClientError('Still holds 2.', 409, 'TRANSIT_LOCATION_IN_USE', { held_units: 2 }), code: 'LOCATION_IN_USE', message: 'This location still holds 2 units. Move them out first.', details: { held_units: 2 } },
    { title: 'a duplicate name', failure: new ApiError('Taken.', 409, { error: 'duplicate_name' }), code: 'DUPLICATE_NAME', message: 'Another transit location already has that name.' },
    { title: 'the built-in lock', failure: new APIClientError('Built in.', 409, 'BUILTIN_LOCATION'), code: 'BUILTIN_LOCATION', message: "The built-in location can't be renamed or deleted." },
    { title: 'a concurrency conflict', failure: new APIClientError('Changed.', 409, 'CONCURRENCY_CONFLICT'), code: 'CONCURRENCY_CONFLICT', message: 'Transit data changed since it was loaded. Reload and try again.' },
    { title: 'a 422 validation_error', failure: new APIClientError('Bad quantity.', 422, 'validation_error'), code: 'VALIDATION', message: 'Some of the values were not accepted. Check them and try again.' },
    { title: 'a 400', failure: new ApiError('Bad body.', 400), code: 'VALIDATION', message: 'Some of the values were not accepted. Check them and try again.' },
    { title: 'a 404 without a code', failure: { statusCode: 404, message: 'No such location.' }, code: 'NOT_FOUND', message: 'That record no longer exists.' },
    { title: 'the service’s not_found', failure: new ApiError('Transit location not found.', 404, { error: 'not_found' }), code: 'NOT_FOUND', message: 'That product or transit location no longer exists.' },
    { title: 'a 500, never with the server’s message', failure: new ApiError('Internal server error.', 500), code: 'UNAVAILABLE', message: 'The service couldn’t complete the request. Please try again.' },
    { title: 'a time-out', failure: new APIClientError('The request timed out after 30s.', 0, 'TIMEOUT'), code: 'UNAVAILABLE', message: 'Transit service is unreachable. Try again.' },
    { title: 'a failure that is no error record', failure: new TypeError('fetch failed'), code: 'UNAVAILABLE', message: 'Transit service is unreachable. Try again.' },
  ])('$title', ({ failure, code, message, details = {} }) => {
    const error = transitErrorOf(failure);
    expect(error).toBeInstanceOf(TransitError);
    expect({ name: error.name, code: error.code, message: error.message, details: error.details }).toEqual({ name: 'TransitError', code, message, details });
  });

  it('reads in Spanish once the screen is in Spanish, the unreachable text and the service’s refusals alike', () => {
    const unreachable = transitErrorOf(new APIClientError('x', 0, 'NETWORK_ERROR'));
    const tooFew = transitErrorOf(new ApiError('Only 3 units are available at the source.', 409, { error: 'INSUFFICIENT_INVENTORY', details: { available: 3 } }));
    setModuleLanguage('es');
    expect(unreachable.message).toBe('No se puede conectar con el servicio de tránsito. Inténtalo de nuevo.');
    expect(tooFew.message).toBe('Solo hay 3 unidades disponibles en el origen.');
  });
});
