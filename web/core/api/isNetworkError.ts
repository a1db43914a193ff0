import { errorMessageOf } from './errorMessageOf';

// "error sending request" is the desktop host's HTTP client wording; its own time-outs land here too.
const NETWORK_WORDS = [
  'error sending request',
  'failed to fetch',
  'networkerror',
  'network error',
  'connection',
  'connect',
  'dns',
  'tls',
  'ssl',
  'unreachable',
  'timed out',
  'timeout',
];

export function isNetworkError(failure: unknown): boolean {
  const message = errorMessageOf(failure).toLowerCase();
  if (failure instanceof TypeError && message.includes('fetch')) return true;
  return NETWORK_WORDS.some((word) => message.includes(word));
}
