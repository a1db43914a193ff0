import { afterEach, describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { ApiError } from '../../../core/session/ApiError';
import { toWaiverError } from './toWaiverError';
import { WaiverError, type WaiverErrorCode } from './WaiverError';

afterEach(() => setModuleLanguage('en'));

const CONFLICT = 'This waiver changed since you opened it. Reload and try again.';

describe('toWaiverError', () => {
  it.each<{ title: string; failure: unknown; code: WaiverErrorCode; message: string }>([
    { title: 'a stale version through the host bridge', failure: new APIClientError('Stale.', 409, 'concurrency_conflict'), code: 'CONFLICT', message: CONFLICT },
    { title: 'a stale version through the suite’s fetch', failure: new ApiError('Stale.', 409, { error: 'concurrency_conflict' }), code: 'CONFLICT', message: CONFLICT },
    { title: 'another 409 through the host bridge', failure: new APIClientError('This waiver is already signed.', 409, 'invalid_transition'), code: 'INVALID_TRANSITION', message: 'This waiver is already signed.' },
    { title: 'another 409 through the suite’s fetch', failure: new ApiError('Already voided.', 409, { error: 'invalid_transition' }), code: 'INVALID_TRANSITION', message: 'Already voided.' },
    { title: '404', failure: new ApiError('Waiver not found.', 404), code: 'NOT_FOUND', message: 'Waiver not found.' },
    { title: '400', failure: new ApiError('Bad body.', 400), code: 'VALIDATION', message: 'Bad body.' },
    { title: '422', failure: new APIClientError('Give a reason for voiding.', 422, 'validation_error'), code: 'VALIDATION', message: 'Give a reason for voiding.' },
    { title: '403', failure: new APIClientError('Read-only members cannot do that.', 403, 'forbidden'), code: 'UNAVAILABLE', message: 'Read-only members cannot do that.' },
    { title: 'a time-out', failure: new APIClientError('The request timed out after 30s.', 0, 'TIMEOUT'), code: 'UNAVAILABLE', message: 'Waivers service is unreachable.' },
    { title: 'a network failure', failure: new TypeError('fetch failed'), code: 'UNAVAILABLE', message: 'Waivers service is unreachable.' },
  ])('$title', ({ failure, code, message }) => {
    const error = toWaiverError(failure);
    expect(error).toBeInstanceOf(WaiverError);
    expect(error.name).toBe('WaiverError');
    expect({ code: error.code, message: error.message }).toEqual({ code, message });
  });

  it('writes its own texts in the language shown', () => {
    setModuleLanguage('es');
    expect(toWaiverError(new TypeError('x')).message).toBe('No se puede acceder al servicio de exoneraciones.');
  });
});
