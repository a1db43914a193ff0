import { errorMessageOf } from './errorMessageOf';

export function isAbortError(failure: unknown): boolean {
  if (failure !== null && typeof failure === 'object' && (failure as { name?: unknown }).name === 'AbortError') return true;
  return errorMessageOf(failure).toLowerCase().includes('aborted');
}
