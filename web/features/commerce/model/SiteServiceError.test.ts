// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { ServiceError } from '../../../core/service/ServiceError';
import { entityErrorMessage, normalizeSiteError, siteErrorMessage, SiteServiceError, toSiteServiceError } from './SiteServiceError';

describe('toSiteServiceError', () => {
  it.each([
    ['a stale version', new APIClientError('Changed.', 409, 'concurrency_conflict', { current_version: 4, expected_version: 3 }), 'conflict', { current_version: 4, expected_version: 3, currentVersion: 4, expectedVersion: 3 }, 'This site changed since you opened it. Close and reopen to edit the latest version.'],
    ['a taken slug', new APIClientError('Taken.', 409, 'slug_taken', { slug: 'outlet' }), 'conflict', { slug: 'outlet' }, 'That slug is already used by another site in this workspace.'],
    ['a refused transition', new APIClientError('Illegal.', 409, 'invalid_transition', { from: 'archived', to: 'live' }), 'conflict', { from: 'archived', to: 'live' }, "That status change isn't allowed from the site's current state."],
    ['a field-validation list', new APIClientError('name: is required; slug: bad', 422, 'validation_error', [{ field: 'name' }]), 'validation', {}, 'name: is required; slug: bad'],
    ['a bad request', new APIClientError('Bad body.', 400), 'validation', {}, 'Bad body.'],
    ['a missing site', new APIClientError('Site not found.', 404), 'not_found', {}, 'This site no longer exists. It may have been deleted from another session.'],
    ['a refused role', new APIClientError('Admins only.', 403), 'forbidden', {}, "You don't have permission to do that. Ask a workspace owner or admin."],
    ['an expired session', new APIClientError('Sign in.', 401), 'forbidden', {}, "You don't have permission to do that. Ask a workspace owner or admin."],
    ['a time-out', new APIClientError('The request timed out.', 0, 'TIMEOUT'), 'unavailable', {}, 'The request timed out.'],
    ['a network failure', new APIClientError('The service could not be reached.', 0, 'NETWORK_ERROR'), 'unavailable', {}, 'The service could not be reached.'],
    ['a busy service', new APIClientError('The database is busy.', 503), 'unavailable', {}, 'The database is busy.'],
    ['no status at all', new APIClientError('Broken.', undefined, 'UNKNOWN_ERROR'), 'unavailable', {}, 'Broken.'],
    ['a teapot', new APIClientError('Odd.', 418), 'unknown', {}, 'Odd.'],
    ['a plain error', new Error('Boom.'), 'unknown', {}, 'Boom.'],
    ['a value that is no error', 'nope', 'unknown', {}, 'Request failed.'],
  ])('%s', (_title, failure, kind, details, shown) => {
    const error = toSiteServiceError(failure);
    expect(error).toBeInstanceOf(SiteServiceError);
    expect(error).toBeInstanceOf(ServiceError);
    expect(error.name).toBe('SiteServiceError');
    expect(error.kind).toBe(kind);
    expect(error.details).toEqual(details);
    expect(siteErrorMessage(error)).toBe(shown);
  });

  it('passes a site error through unchanged', () => {
    const error = new SiteServiceError('conflict', 'Illegal site status transition.', { from: 'draft', to: 'paused' });
    expect(toSiteServiceError(error)).toBe(error);
    expect(normalizeSiteError(error)).toBe(error);
  });
});

describe('siteErrorMessage', () => {
  it.each([
    [new SiteServiceError('conflict', 'Something else conflicted.'), 'Something else conflicted.'],
    [new SiteServiceError('validation', 'Slug is required.', { field: 'slug' }), 'Slug is required.'],
    [new Error(''), 'Something went wrong. Please try again.'],
    [undefined, 'Something went wrong. Please try again.'],
  ])('%#', (failure, shown) => {
    expect(siteErrorMessage(failure)).toBe(shown);
  });
});

describe('entityErrorMessage', () => {
  it.each([
    [new SiteServiceError('conflict', 'A collection with this address already exists on this site.', { slug: 'deals' }), 'A collection with this address already exists on this site.'],
    [new SiteServiceError('conflict', 'This product changed since you loaded it.', { currentVersion: 2, expectedVersion: 1 }), 'This product changed since you loaded it.'],
    [new SiteServiceError('not_found', 'Collection not found.', { id: 'c1' }), 'Collection not found.'],
    [new SiteServiceError('forbidden', 'Admins only.'), "You don't have permission to do that. Ask a workspace owner or admin."],
    [new SiteServiceError('validation', 'Pick at least one product.'), 'Pick at least one product.'],
  ])('%#', (failure, shown) => {
    expect(entityErrorMessage(failure)).toBe(shown);
  });
});
