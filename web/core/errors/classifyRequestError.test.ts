// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { APIClientError } from '../api/APIClientError';
import { errorFromResponse } from '../api/errorFromResponse';
import { classifyRequestError, type RequestErrorInfo } from './classifyRequestError';

const TIMEOUT_TEXT =
  'The request timed out after 30s. The server may be busy or your connection may be unstable. Please try again.';

describe('classifyRequestError', () => {
  it.each<{ title: string; error: unknown; expected: Partial<RequestErrorInfo> }>([
    {
      title: 'a 422 with two entries for one field',
      error: errorFromResponse(422, null, {
        detail: [
          { loc: ['body', 'name'], msg: 'field required' },
          { loc: ['body', 'name'], msg: 'too short' },
        ],
      }),
      expected: {
        kind: 'validation',
        statusCode: 422,
        errorCode: 'validation_error',
        message: 'body.name: field required; body.name: too short',
        fieldErrors: { name: 'field required' },
      },
    },
    {
      title: 'a 422 with nested, root-only, empty and foreign locations',
      error: errorFromResponse(422, null, {
        detail: [
          { loc: ['body', 'address', 'city'], msg: 'required' },
          { loc: ['body'], msg: 'bad body' },
          { loc: ['query', null, '', 'page'], msg: '' },
          { loc: ['header', 'x'], msg: 'bad header' },
          { loc: 'name', msg: 'not a list' },
          'not a record',
        ],
      }),
      expected: {
        kind: 'validation',
        fieldErrors: { 'address.city': 'required', body: 'bad body', page: 'Invalid value', 'header.x': 'bad header', _: 'not a list' },
      },
    },
    {
      title: 'a 400 whose details are a record',
      error: new APIClientError('SKU is invalid', 400, 'INVALID', { sku: 'already used', quantity: 3, note: null, tags: ['a'] }),
      expected: { kind: 'validation', message: 'SKU is invalid', fieldErrors: { sku: 'already used', quantity: '3', tags: '["a"]' } },
    },
    {
      title: 'a 400 whose details cannot be written as JSON',
      error: new APIClientError('x', 400, undefined, { big: 10n }),
      expected: { kind: 'validation', fieldErrors: { big: '10' } },
    },
    {
      title: 'a 400 without details',
      error: new APIClientError('HTTP 400: Bad Request', 400),
      expected: { kind: 'validation', message: 'Please correct the highlighted fields and try again.' },
    },
    {
      title: 'a 401',
      error: new APIClientError('HTTP 401', 401),
      expected: { kind: 'unauthorized', message: 'Your session has expired. Please sign in again.', suppressToast: true, offersRetry: false },
    },
    {
      title: 'a 403 with a request id',
      error: new APIClientError('HTTP 403: Forbidden', 403, undefined, undefined, undefined, 'R-1'),
      expected: {
        kind: 'no_access',
        message: 'You do not have access to this. Check that the correct Workspace is active.',
        promptCheckWorkspace: true,
        requestId: 'R-1',
      },
    },
    {
      title: 'a 404',
      error: new APIClientError('HTTP 404', 404),
      expected: { kind: 'not_found', message: 'The requested item could not be found.' },
    },
    {
      title: 'a 409',
      error: new APIClientError('', 409, 'CONFLICT'),
      expected: { kind: 'conflict', message: 'This item changed since you loaded it. Reload and try again.', offersRetry: true, errorCode: 'CONFLICT' },
    },
    {
      title: "a 503 with the service's own message",
      error: new APIClientError('Maintenance until 5pm', 503),
      expected: { kind: 'transient', message: 'Maintenance until 5pm' },
    },
    {
      title: 'a 502 with the fallback line',
      error: new APIClientError('HTTP 502: Bad Gateway', 502),
      expected: { kind: 'transient', message: 'The service is temporarily unavailable. Please try again in a moment.' },
    },
    {
      title: 'a 500 with a text body',
      error: errorFromResponse(500, null, 'Traceback ...', 'Internal Server Error'),
      expected: { kind: 'unknown', statusCode: 500, message: 'Something went wrong. Please try again.' },
    },
    {
      title: 'a 429',
      error: new APIClientError('HTTP 429', 429),
      expected: { kind: 'unknown', message: 'Something went wrong. Please try again.' },
    },
    {
      title: 'a message that only starts like a status line',
      error: new APIClientError('HTTP proxy refused the request', 500),
      expected: { kind: 'unknown', message: 'HTTP proxy refused the request' },
    },
    {
      title: 'a time-out',
      error: new APIClientError(TIMEOUT_TEXT, 0, 'TIMEOUT'),
      expected: { kind: 'unknown', statusCode: 0, message: TIMEOUT_TEXT },
    },
    {
      title: 'a plain error',
      error: new Error('Disk full'),
      expected: { kind: 'unknown', message: 'Disk full', suppressToast: false },
    },
    { title: 'a thrown text', error: 'nope', expected: { kind: 'unknown', message: 'Something went wrong. Please try again.' } },
    { title: 'an error without message', error: new Error(''), expected: { kind: 'unknown', message: 'Something went wrong. Please try again.' } },
  ])('$title', ({ error, expected }) => {
    expect(classifyRequestError(error)).toMatchObject(expected);
  });

  it.each([
    { title: 'a conflict with details', error: new APIClientError('Conflict', 409, undefined, { name: 'taken' }) },
    { title: 'a validation failure without details', error: new APIClientError('HTTP 400', 400) },
    { title: 'a validation failure with an empty list', error: new APIClientError('x', 422, 'validation_error', []) },
  ])('carries no field errors for $title', ({ error }) => {
    expect(classifyRequestError(error).fieldErrors).toBeUndefined();
  });
});
