import { APIClientError } from '../api/APIClientError';
import { fieldErrorsFromDetails } from './fieldErrorsFromDetails';
import { GENERIC_ERROR_MESSAGE, REQUEST_ERROR_MESSAGES, type RequestErrorKind } from './requestErrorMessages';

export interface RequestErrorInfo {
  kind: RequestErrorKind;
  statusCode?: number;
  errorCode?: string;
  message: string;
  fieldErrors?: Record<string, string>;
  offersRetry: boolean;
  promptCheckWorkspace: boolean;
  suppressToast: boolean;
  requestId?: string;
}

function kindForStatus(status: number | undefined): RequestErrorKind {
  switch (status) {
    case 400:
    case 422:
      return 'validation';
    case 401:
      return 'unauthorized';
    case 403:
      return 'no_access';
    case 404:
      return 'not_found';
    case 409:
      return 'conflict';
    case 502:
    case 503:
    case 504:
      return 'transient';
    default:
      return 'unknown';
  }
}

// The REST client's bare status line says nothing to people; the kind's message replaces it.
const BARE_STATUS_LINE = /^HTTP \d{3}/;

export function classifyRequestError(error: unknown): RequestErrorInfo {
  if (!(error instanceof APIClientError)) {
    const message = error instanceof Error && error.message ? error.message : GENERIC_ERROR_MESSAGE;
    return { kind: 'unknown', message, offersRetry: false, promptCheckWorkspace: false, suppressToast: false };
  }
  const kind = kindForStatus(error.statusCode);
  const own = error.message;
  const info: RequestErrorInfo = {
    kind,
    statusCode: error.statusCode,
    errorCode: error.errorCode,
    message: own && !BARE_STATUS_LINE.test(own) ? own : REQUEST_ERROR_MESSAGES[kind],
    offersRetry: kind === 'conflict',
    promptCheckWorkspace: kind === 'no_access',
    suppressToast: kind === 'unauthorized',
    requestId: error.requestId,
  };
  if (kind === 'validation') {
    const fieldErrors = fieldErrorsFromDetails(error.details);
    if (fieldErrors) info.fieldErrors = fieldErrors;
  }
  return info;
}
