// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { ApiError } from '../../../core/session/ApiError';
import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import { RepresentativeError } from './RepresentativeError';
import { REPRESENTATIVES_ERROR_VOCABULARY } from './representativesErrorVocabulary';

const clientError = (statusCode: number, errorCode: string) => new APIClientError('Service said no.', statusCode, errorCode);
const apiError = (status: number, error: string | undefined) => new ApiError('Service said no.', status, error ? { error } : {});
const errorOf = (failure: unknown) => serviceErrorOf(failure, REPRESENTATIVES_ERROR_VOCABULARY);

const CONFLICT = 'Someone else updated this representative. Reload and try again.';
const FORBIDDEN = 'Your role in this workspace doesn’t allow this change.';

afterEach(() => setModuleLanguage('en'));

describe('the representatives’ error vocabulary', () => {
  it.each([
    ['a 404', 404, 'not_found', 'NOT_FOUND', 'Representative not found.'],
    ['a taken e-mail', 409, 'duplicate_email', 'DUPLICATE_EMAIL', 'Another representative already uses this email.'],
    ['a stale version', 409, 'concurrency_conflict', 'VERSION_CONFLICT', CONFLICT],
    ['a 409 without code', 409, '', 'VERSION_CONFLICT', 'That conflicts with a record that already exists.'],
    ['a field the service refused', 422, 'validation_error', 'VALIDATION', 'Some of the values were not accepted. Check them and try again.'],
    ['a role that may not write', 403, 'forbidden', 'UNAVAILABLE', FORBIDDEN],
    ['a 500', 500, 'internal', 'UNAVAILABLE', 'The service couldn’t complete the request. Please try again.'],
  ])('reads %s of either client in its own words, never the service’s', (_name, status, code, expected, message) => {
    for (const failure of [clientError(status, code), apiError(status, code || undefined)]) {
      const error = errorOf(failure);
      expect(error).toBeInstanceOf(RepresentativeError);
      expect([error.code, error.message]).toEqual([expected, message]);
    }
  });

  it.each([
    ['a time-out of the REST client', clientError(0, 'TIMEOUT')],
    ['a network failure', clientError(0, 'NETWORK_ERROR')],
    ['a plain error', new TypeError('Failed to fetch')],
  ])('gives UNAVAILABLE, unreachable, for %s', (_name, failure) => {
    expect(errorOf(failure)).toMatchObject({ code: 'UNAVAILABLE', message: 'Representatives service is unreachable.' });
  });

  it('reads in Spanish once the screen is in Spanish', () => {
    const error = errorOf(apiError(409, 'duplicate_email'));
    setModuleLanguage('es');
    expect(error.message).toBe('Otro representante ya usa este correo.');
  });
});
