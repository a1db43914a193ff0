// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import { ApiError } from '../../../core/session/ApiError';
import { WaiverError, type WaiverErrorCode } from './WaiverError';
import { waiversErrorVocabulary } from './waiversErrorVocabulary';

afterEach(() => setModuleLanguage('en'));

const CONFLICT = 'This waiver changed since you opened it. Reload and try again.';
const SIGNED_OR_VOIDED = 'This waiver was already signed or voided. Reload it to see where it stands.';
const waiverErrorOf = (failure: unknown) => serviceErrorOf(failure, waiversErrorVocabulary);

describe('the waivers error vocabulary', () => {
  it.each<{ title: string; failure: unknown; code: WaiverErrorCode; message: string }>([
    { title: 'a stale version through the host bridge', failure: new APIClientError('Stale.', 409, 'concurrency_conflict'), code: 'CONFLICT', message: CONFLICT },
    { title: 'a stale version through the suite’s fetch', failure: new ApiError('Stale.', 409, { error: 'concurrency_conflict' }), code: 'CONFLICT', message: CONFLICT },
    { title: 'another 409 through the host bridge', failure: new APIClientError('This waiver is already signed.', 409, 'invalid_transition'), code: 'INVALID_TRANSITION', message: SIGNED_OR_VOIDED },
    { title: 'another 409 through the suite’s fetch', failure: new ApiError('Already voided.', 409, { error: 'invalid_transition' }), code: 'INVALID_TRANSITION', message: SIGNED_OR_VOIDED },
    { title: '404', failure: new ApiError('Waiver not found.', 404), code: 'NOT_FOUND', message: 'That record no longer exists.' },
    { title: '404 of a waiver', failure: new ApiError('Waiver not found.', 404, { error: 'not_found' }), code: 'NOT_FOUND', message: 'Waiver not found.' },
    { title: '400', failure: new ApiError('Bad body.', 400), code: 'VALIDATION', message: 'Some of the values were not accepted. Check them and try again.' },
    { title: '422', failure: new APIClientError('Give a reason for voiding.', 422, 'validation_error', { field: 'reason' }), code: 'VALIDATION', message: 'Give a reason for voiding.' },
    { title: '422 of a signature', failure: new ApiError('signature_image: must be a PNG…', 422, { error: 'validation_error', details: { field: 'signature_image' } }), code: 'VALIDATION', message: 'The signature wasn’t accepted. Capture it again on the pad.' },
    { title: '422 of a field the waivers texts do not name', failure: new ApiError('details: …', 422, { error: 'validation_error', details: { field: 'details' } }), code: 'VALIDATION', message: 'The waiver was not accepted. Check its details and try again.' },
    { title: '403', failure: new APIClientError('Read-only members cannot do that.', 403, 'forbidden'), code: 'UNAVAILABLE', message: 'Your role doesn’t allow this.' },
    { title: 'a time-out', failure: new APIClientError('The request timed out after 30s.', 0, 'TIMEOUT'), code: 'UNAVAILABLE', message: 'Waivers service is unreachable.' },
    { title: 'a network failure', failure: new TypeError('fetch failed'), code: 'UNAVAILABLE', message: 'Waivers service is unreachable.' },
  ])('$title', ({ failure, code, message }) => {
    const error = waiverErrorOf(failure);
    expect(error).toBeInstanceOf(WaiverError);
    expect(error.name).toBe('WaiverError');
    expect({ code: error.code, message: error.message }).toEqual({ code, message });
  });

  it('writes its own texts in the language shown', () => {
    setModuleLanguage('es');
    expect(waiverErrorOf(new TypeError('x')).message).toBe('No se puede acceder al servicio de exoneraciones.');
  });
});
