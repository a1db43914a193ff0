import { APIClientError } from './APIClientError';
import type { ConditionalGet } from './ConditionalGet';
import { API_CONFIG } from './apiConfig';
import { TRANSPORT_ERROR_STATUS } from './apiConstants';
import { errorFromResponse } from './errorFromResponse';
import { errorMessageOf } from './errorMessageOf';
import { isAbortError } from './isAbortError';
import { isNetworkError } from './isNetworkError';
import { TRANSPORT_FAILURE_MESSAGE } from './transportFailureMessage';

function transportFailure(failure: unknown, timeoutMs: number): APIClientError {
  if (failure instanceof APIClientError) return failure;
  if (isAbortError(failure)) {
    return new APIClientError(
      `The request timed out after ${Math.round(timeoutMs / 1000)}s. The server may be busy or your connection may be unstable. Please try again.`,
      TRANSPORT_ERROR_STATUS,
      'TIMEOUT',
    );
  }
  if (isNetworkError(failure)) {
    return new APIClientError(TRANSPORT_FAILURE_MESSAGE, TRANSPORT_ERROR_STATUS, 'NETWORK_ERROR');
  }
  return new APIClientError(errorMessageOf(failure), undefined, 'UNKNOWN_ERROR');
}

/** The failure of an answer outside 200-299, from its status, headers, read body and status text. */
export type AnswerFailure = (status: number, headers: Headers, body: unknown, statusText: string) => Error;

function withValidator(init: RequestInit, conditional: ConditionalGet | undefined): RequestInit {
  if (!conditional?.ifNoneMatch) return init;
  return { ...init, headers: { ...(init.headers as Record<string, string> | undefined), 'If-None-Match': conditional.ifNoneMatch } };
}

/**
 * One fetch under the per-attempt time-out, which also covers reading the body. A conditional GET's 304
 * answers undefined and says so in `conditional`, which also takes the answer's ETag.
 */
export async function sendOnce(
  url: string,
  init: RequestInit,
  answerFailure: AnswerFailure = errorFromResponse,
  conditional?: ConditionalGet,
): Promise<unknown> {
  const timeoutMs = API_CONFIG.timeout;
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), timeoutMs);
  let response: Response;
  let body: unknown;
  try {
    response = await fetch(url, { ...withValidator(init, conditional), signal: controller.signal });
    if (conditional) {
      conditional.notModified = response.status === 304;
      conditional.etag = response.headers.get('etag');
      if (conditional.notModified) return undefined;
    }
    const isJson = (response.headers.get('content-type') ?? '').includes('application/json');
    body = isJson ? await response.json() : await response.text();
  } catch (failure) {
    throw transportFailure(failure, timeoutMs);
  } finally {
    clearTimeout(timer);
  }
  if (response.status < 200 || response.status > 299) throw answerFailure(response.status, response.headers, body, response.statusText);
  return body;
}
