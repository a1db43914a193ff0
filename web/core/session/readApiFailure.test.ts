// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { APIClientError } from '../api/APIClientError';
import { ApiError } from './ApiError';
import { readApiFailure, type ApiFailure } from './readApiFailure';

describe('readApiFailure', () => {
  it.each<{ title: string; failure: unknown; read: ApiFailure }>([
    {
      title: 'ApiError: status and body.error',
      failure: new ApiError('Changed.', 409, { error: 'concurrency_conflict', details: { current_version: 2 } }),
      read: { status: 409, code: 'concurrency_conflict', message: 'Changed.', details: { current_version: 2 } },
    },
    { title: 'ApiError with an empty body', failure: new ApiError('QMH API request failed (502)', 502), read: { status: 502, code: undefined, message: 'QMH API request failed (502)', details: undefined } },
    { title: 'ApiError whose code is not text', failure: new ApiError('x', 400, { error: 7 }), read: { status: 400, code: undefined, message: 'x', details: undefined } },
    {
      title: 'the REST client error: statusCode and errorCode',
      failure: new APIClientError('Gone.', 404, 'not_found', { id: 'p1' }),
      read: { status: 404, code: 'not_found', message: 'Gone.', details: { id: 'p1' } },
    },
    { title: 'a time-out has no status', failure: new APIClientError('timed out', 0, 'TIMEOUT'), read: { status: undefined, code: 'TIMEOUT', message: 'timed out', details: undefined } },
    { title: 'an error record with only `status`', failure: { status: 409, errorCode: 'conflict', message: 'Changed.' }, read: { status: 409, code: 'conflict', message: 'Changed.', details: undefined } },
    { title: 'a `statusCode` of 0 wins over `status`', failure: { statusCode: 0, status: 500, message: 'timed out' }, read: { status: undefined, code: undefined, message: 'timed out', details: undefined } },
    { title: 'a plain error', failure: new Error('boom'), read: { status: undefined, code: undefined, message: 'boom', details: undefined } },
    { title: 'not an error at all', failure: 'text', read: { status: undefined, code: undefined, message: '', details: undefined } },
    { title: 'null', failure: null, read: { status: undefined, code: undefined, message: '', details: undefined } },
  ])('$title', ({ failure, read }) => {
    expect(readApiFailure(failure)).toEqual(read);
  });
});
