// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { adminErrorText } from './adminErrorText';
import { isNavEntryActive } from './adminNavGroups';

describe('adminErrorText', () => {
  it.each<[string, unknown, string]>([
    ['a 409 with its message', new APIClientError('That name is taken.', 409, 'conflict'), 'That name is taken.'],
    ['a 422 with its message', new APIClientError('name: is required.', 422, 'validation_error'), 'name: is required.'],
    ['a 409 with a blank message', new APIClientError('  ', 409), 'fallback'],
    ['a 403, whatever its message', new APIClientError('Your role does not allow this.', 403, 'forbidden'), 'denied'],
    ['a 503', new APIClientError('Service unavailable', 503), 'fallback'],
    ['a 500', new APIClientError('Internal server error.', 500), 'fallback'],
    ['a time-out', new APIClientError('Request timed out', 0, 'TIMEOUT'), 'fallback'],
    ['a failure without status', new APIClientError('Odd'), 'fallback'],
    ['another error', new Error('boom'), 'fallback'],
  ])('%s', (_, error, expected) => {
    expect(adminErrorText(error, 'fallback', 'denied')).toBe(expected);
  });
});

describe('isNavEntryActive', () => {
  it.each<[string, boolean]>([
    ['/admin/members', true],
    ['/admin/members/x', true],
    ['/admin/membersx', false],
    ['/admin', false],
    ['/admin/overview', false],
  ])('%s marks Members active: %s', (pathname, active) => {
    expect(isNavEntryActive(pathname, '/admin/members')).toBe(active);
  });
});
