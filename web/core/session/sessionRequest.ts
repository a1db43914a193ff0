import { API_CONFIG, getApiBaseUrl } from '../api/apiConfig';
import { authHeaders } from '../api/authHeaders';
import { isIdempotentRequest } from '../api/isIdempotentRequest';
import { sendOnce, type AnswerFailure } from '../api/sendOnce';
import { sendThroughClient } from '../api/sendThroughClient';
import { ApiError } from './ApiError';
import type { HostRequestInit, InventoryHostApi } from './InventoryHostApi';

function recordOf(value: unknown): Record<string, unknown> | undefined {
  return value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as Record<string, unknown>) : undefined;
}

/** The REST client's failures carry the answer's status as `statusCode`; 0 or none means no answer came. */
function answeredFailure(failure: unknown): ApiError | undefined {
  const fields = recordOf(failure);
  const status = fields?.statusCode;
  if (typeof status !== 'number' || !(status > 0)) return undefined;
  const message = failure instanceof Error ? failure.message : String(fields?.message ?? '');
  return new ApiError(message, status, { error: fields?.errorCode, details: fields?.details });
}

function failedRequestMessage(status: number): string {
  return `QMH API request failed (${status})`;
}

function parsedJson(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

/** The answer read as JSON whatever its content type says. */
const asJson = (body: unknown): unknown => (typeof body === 'string' ? parsedJson(body) : body);

const apiErrorOfAnswer: AnswerFailure = (status, _headers, body) => {
  const record = recordOf(asJson(body)) ?? {};
  const message = typeof record.message === 'string' && record.message ? record.message : failedRequestMessage(status);
  return new ApiError(message, status, record);
};

/**
 * Without a bridge: the session's own token and tenant, on the REST client's base address, headers and
 * transport (time-out, permits, repeats). The caller's headers come last, as the bridge takes them.
 */
async function sendWithoutBridge(path: string, session: InventoryHostApi, init: HostRequestInit): Promise<unknown> {
  const base = getApiBaseUrl();
  if (!base) throw new Error('The API base URL setting (VITE_API_BASE_URL) is not configured.');
  const token = typeof session.accessToken === 'function' ? await session.accessToken() : session.accessToken;
  const headers: Record<string, string> = {
    Accept: 'application/json',
    ...authHeaders(token, session.tenantId),
    ...(init.body !== undefined ? API_CONFIG.headers : {}),
    ...init.headers,
  };

  const method = init.method ?? 'GET';
  const request: RequestInit = { method, body: init.body, headers };
  const answer = await sendThroughClient(`${method} ${path}`, isIdempotentRequest(method, init.headers), () =>
    sendOnce(base + path, request, apiErrorOfAnswer, init.conditional),
  );
  return answer === '' ? undefined : asJson(answer);
}

/**
 * The one road of every suite service to the business service. A failure the service answered arrives
 * as an `ApiError`; a time-out or a network failure as the REST client's own error.
 */
export async function sessionRequest<T = unknown>(path: string, session: InventoryHostApi, init: HostRequestInit = {}): Promise<T> {
  if (!session.request) return (await sendWithoutBridge(path, session, init)) as T;
  try {
    return (await session.request(path, init)) as T;
  } catch (failure) {
    throw answeredFailure(failure) ?? failure;
  }
}
