import { BUILD_SETTINGS } from '../config/buildSettings';
import { normalizeBaseUrl } from './normalizeBaseUrl';

export const API_CONFIG = Object.freeze({
  baseURL: normalizeBaseUrl(BUILD_SETTINGS.apiBaseUrl),
  /** Per attempt. */
  timeout: 30000,
  headers: Object.freeze({ 'Content-Type': 'application/json' }) as Readonly<Record<string, string>>,
});

/** For callers that download files with their own `fetch`. */
export function getApiBaseUrl(): string {
  return API_CONFIG.baseURL;
}
