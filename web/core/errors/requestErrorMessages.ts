export type RequestErrorKind = 'validation' | 'unauthorized' | 'no_access' | 'not_found' | 'conflict' | 'transient' | 'unknown';

export const GENERIC_ERROR_MESSAGE = 'Something went wrong. Please try again.';

export const REQUEST_ERROR_MESSAGES: Readonly<Record<RequestErrorKind, string>> = Object.freeze({
  validation: 'Please correct the highlighted fields and try again.',
  unauthorized: 'Your session has expired. Please sign in again.',
  no_access: 'You do not have access to this. Check that the correct Workspace is active.',
  not_found: 'The requested item could not be found.',
  conflict: 'This item changed since you loaded it. Reload and try again.',
  transient: 'The service is temporarily unavailable. Please try again in a moment.',
  unknown: GENERIC_ERROR_MESSAGE,
});
